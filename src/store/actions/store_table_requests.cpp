// Table operations that ask the POS server: open a table, move an order, set a customer count.
// The server answers with table and order pushes, which the data loading and order sync apply.
#include "store_action.h"

namespace {

// Built outside the co_await: GCC 12 rejects a braced list there.
tabivo::json::Array arguments(qint64 first, tabivo::json::Value second)
{
    tabivo::json::Array args;
    args.emplace_back(std::int64_t(first));
    args.push_back(std::move(second));
    return args;
}

} // namespace

// Each request task is named before it is awaited: GCC 12 destroys the temporaries of a
// co_await expression twice.
QCoro::Task<void> Vantro15Store::openTable(qint64 tableId)
{
    {
        auto request = invokeRequest(QString::fromLatin1("openTable"), arguments(tableId, true));
        co_await std::move(request);
    }
}

QCoro::Task<void> Vantro15Store::moveTable(qint64 fromTableId, qint64 toTableId)
{
    {
        auto request =
            sendPersonRequest(QString::fromLatin1("moveTable"), arguments(fromTableId, std::int64_t(toTableId)));
        co_await std::move(request);
    }
}

QCoro::Task<void> Vantro15Store::updateCustomerCount(qint64 tableId, qint64 count)
{
    {
        auto request = invokeRequest(QString::fromLatin1("setCustomerCount"), arguments(tableId, std::int64_t(count)));
        co_await std::move(request);
    }
}

QCoro::QmlTask Vantro15Store::qml_openTable(qint64 tableId)
{
    return openTable(tableId);
}

QCoro::QmlTask Vantro15Store::qml_moveTable(qint64 fromTableId, qint64 toTableId)
{
    return moveTable(fromTableId, toTableId);
}
