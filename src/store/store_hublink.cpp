// Hub link: server address, building and starting the connection, recovering after a close.
#include "store_action.h"

QCoro::Task<void> Vantro15Store::invokeRequest(const QString &, tabivo::json::Array)
{
    co_return;
}
