// Current-order sync: the order pushes of the POS server and the order requests.
#include "store_action.h"

void Vantro15Store::listen_getCurrentOrder(const tabivo::json::DomArray &) {}
void Vantro15Store::listen_getCurrentOrders(const tabivo::json::DomArray &) {}
void Vantro15Store::listen_OrderRefreshById(const tabivo::json::DomArray &) {}
void Vantro15Store::listen_OrderRefresh(const tabivo::json::DomArray &) {}
void Vantro15Store::listen_searchOrders(const tabivo::json::DomArray &) {}

QCoro::Task<void> Vantro15Store::getCurrentOrders(bool flag)
{
    // Built outside the co_await: GCC 12 rejects a braced list there.
    tabivo::json::Array args;
    args.emplace_back(flag);
    co_await invokeRequest(QStringLiteral("getCurrentOrders"), std::move(args));
}
