// Current-order sync: the order requests and the order pushes of the POS server. Each push runs as
// one store action; a failure is written to the console and leaves the store as it was.
#include "console.h"
#include "order_push.h"
#include "store_action.h"

using tabivo::OrderEntry;
using tabivo::OrderMaster;
using tabivo::printLine;
namespace ordersync = tabivo::ordersync;

namespace {

void printFailure(const char *handler, const std::exception &error)
{
    printLine(QStringLiteral("****** %1 ERROR %2").arg(QLatin1String(handler), QString::fromUtf8(error.what())));
}

} // namespace

// Each request task is named before it is awaited: GCC 12 destroys the temporaries of a
// co_await expression twice.
QCoro::Task<void> Vantro15Store::getCurrentOrders(bool flag)
{
    // Built outside the co_await: GCC 12 rejects a braced list there.
    tabivo::json::Array args;
    args.emplace_back(flag);
    {
        auto request = invokeRequest(QString::fromLatin1("getCurrentOrders"), std::move(args));
        co_await std::move(request);
    }
}

QCoro::Task<void> Vantro15Store::getCurrentOrder(qint64 orderId)
{
    {
        // The order's unsent lines, kept when its table was left, come back with it.
        StoreAction action(*this);
        clearTable();
        restoreCartOfOrder(orderId);
    }
    tabivo::json::Array args;
    args.emplace_back(std::int64_t(orderId));
    {
        auto request = invokeRequest(QString::fromLatin1("getCurrentOrder"), std::move(args));
        co_await std::move(request);
    }
}

QCoro::Task<void> Vantro15Store::getCurrentTableOrders(qint64 tableId)
{
    {
        StoreAction action(*this);
        clearTable();
        assign(m_selectTableId, std::optional<qint64>(tableId), &Vantro15Store::selectTableIdChanged);
        // Unsent lines kept when the table was left (or before a restart) come back.
        restoreCart(currentPlace());
    }
    tabivo::json::Array args;
    args.emplace_back(std::int64_t(tableId));
    {
        auto request = invokeRequest(QString::fromLatin1("getCurrentTableOrder"), std::move(args));
        co_await std::move(request);
    }
}

QCoro::QmlTask Vantro15Store::qml_getCurrentOrders()
{
    return getCurrentOrders(false);
}

QCoro::QmlTask Vantro15Store::qml_getCurrentOrder(qint64 orderId)
{
    return getCurrentOrder(orderId);
}

QCoro::QmlTask Vantro15Store::qml_getCurrentTableOrders(qint64 tableId)
{
    return getCurrentTableOrders(tableId);
}

void Vantro15Store::currentOrderChanged()
{
    notify(&Vantro15Store::currentOrderMasterChanged);
    currentEntriesChanged();
    cartChanged();
    notify(&Vantro15Store::selectTableIdChanged);
}

void Vantro15Store::listen_getCurrentOrders(const tabivo::json::DomArray &args)
{
    StoreAction action(*this);
    const SelectedLineMark selected = markSelectedLine();
    try {
        ordersync::applyOrderList(args, {m_orderMasters, m_orderEntries},
                                  {m_currentOrderMaster, m_currentOrderEntries, m_newOrderEntries, m_selectTableId});
    } catch (const std::exception &error) {
        return printFailure("listen_getCurrentOrders", error);
    }
    followSelectedLine(selected);
    ++m_orderListAnswers;
    notify(&Vantro15Store::orderMastersChanged);
    notify(&Vantro15Store::orderEntriesChanged);
    currentOrderChanged();
    notify(&Vantro15Store::tableMastersChanged);
    printLine(QStringLiteral("listen_getCurrentOrders........done"));
    if (m_appType != tabivo::App_type::kiosk)
        updateKitchenList();
    printLine(QStringLiteral("finish _getCurrentOrders=====> done"));
}

void Vantro15Store::listen_getCurrentOrder(const tabivo::json::DomArray &args)
{
    StoreAction action(*this);
    // Worked on copies: a header that cannot be read leaves everything as it was.
    std::optional<OrderMaster> master = m_currentOrderMaster;
    QList<OrderEntry> entries = m_currentOrderEntries;
    try {
        ordersync::applyCurrentOrder(args, {master, entries, m_newOrderEntries, m_selectTableId});
    } catch (const std::exception &error) {
        return printFailure("listen_getCurrentOrder", error);
    }
    m_currentOrderMaster = std::move(master);
    m_currentOrderEntries = std::move(entries);
    notify(&Vantro15Store::currentOrderMasterChanged);
    currentEntriesChanged();
    assign(m_bFetchOrder, true, &Vantro15Store::bFetchOrderChanged);
}

void Vantro15Store::listen_OrderRefreshById(const tabivo::json::DomArray &args)
{
    StoreAction action(*this);
    const auto dropFromKitchen = [this](qint64 orderId) {
        const bool held = std::any_of(m_kitchenOrders.cbegin(), m_kitchenOrders.cend(),
                                      [&](const OrderMaster &order) { return order.mOrderID == orderId; });
        // An order whose entries are all served is no kitchen order, but its entries are still
        // listed: they go with it.
        const bool entriesHeld = std::any_of(m_kitchenOrderDetails.cbegin(), m_kitchenOrderDetails.cend(),
                                             [&](const OrderEntry &entry) { return entry.mOrderID == orderId; });
        if (held || entriesHeld)
            removeKitchenOrderById(orderId);
        return held;
    };
    ordersync::ByIdOutcome outcome;
    const SelectedLineMark selected = markSelectedLine();
    try {
        outcome = ordersync::applyOrderById(args, {m_orderMasters, m_orderEntries},
                                            {m_currentOrderMaster, m_currentOrderEntries, m_newOrderEntries,
                                             m_selectTableId, m_appType == tabivo::App_type::kiosk},
                                            dropFromKitchen);
    } catch (const std::exception &error) {
        printFailure("listen_OrderRefreshById", error);
        outcome.done = true;
    }
    followSelectedLine(selected);
    notify(&Vantro15Store::orderMastersChanged);
    notify(&Vantro15Store::orderEntriesChanged);
    currentOrderChanged();
    // Without a header that reads there is no order for the kitchen to list (the blank stand-in
    // is none): the pushed entries wait in the entry list for the next order list.
    if (!outcome.done)
        finishOrderById(outcome.pushed, outcome.headerRead ? outcome.pushedEntries : QList<OrderEntry>());
}

void Vantro15Store::finishOrderById(const OrderMaster &pushed, const QList<OrderEntry> &pushedEntries)
{
    notify(&Vantro15Store::tableMastersChanged);
    printLine(QStringLiteral("listen_OrderRefreshById........update current order"));
    if (m_appType != tabivo::App_type::kiosk)
        updateKitchenListById(pushed, pushedEntries);
    printLine(QStringLiteral("listen_OrderRefreshById.....finish"));
}

void Vantro15Store::listen_OrderRefresh(const tabivo::json::DomArray &args)
{
    // Headers are read for their error lines only; nothing is kept.
    try {
        ordersync::readHeaders(ordersync::argumentAt(args, 0), QString());
    } catch (const std::exception &error) {
        printLine(QString::fromUtf8(error.what()));
    }
    printLine(QStringLiteral("listen_OrderRefresh........done"));
}

void Vantro15Store::listen_searchOrders(const tabivo::json::DomArray &args)
{
    try {
        const auto first = ordersync::argumentAt(args, 0);
        std::string_view text;
        if (!first)
            printLine(QStringLiteral("null"));
        else if (first->get_string().get(text) == simdjson::SUCCESS)
            printLine(QString::fromUtf8(text.data(), qsizetype(text.size())));
        else
            printLine(QString::fromStdString(simdjson::to_string(*first)));
    } catch (const std::exception &error) {
        printFailure("listen_searchOrders", error);
    }
}
