/*
 * Runs the steps between tapping a table and opening the order screen as coroutines.
 * checkTableOrderNavigateToPage picks one of three paths by the number of open orders and the
 * isNewPage flag, and each path that goes through ends in gotoOrderPage, which decides whether to
 * ask for the customer count before it emits navigateRequested. The table is passed on through the
 * store's selectTableId, which must be set by the time gotoOrderPage reads it. The asker or the
 * store may be gone after any wait, so the code checks them again before using members.
 */
#include "table_entry_flow.h"

#include "console.h"
#include "tablemap_environment.h"
#include "vantro15store.h"

#include <QCoroQmlTask>

using namespace std::chrono_literals;

namespace tabivo::tablemap {

namespace {

constexpr qint64 kTakeAwayTableId = -100;
// With a 250 ms sleep after each failed check, the wait for an order lasts about 3.75 seconds (15
// x 250 ms).
constexpr int kOrderChecks = 15;
const QString kOrderRoute = QStringLiteral("/tabivo");

// Copies the orders, so the result stays valid when the store's list changes later.
QList<OrderMaster> openOrdersOf(const Vantro15Store &store, qint64 tableId)
{
    QList<OrderMaster> open;
    for (const OrderMaster &order : store.orderMasters())
        if (order.mTableID == tableId && order.mOrderStatus == 0)
            open.append(order);
    return open;
}

// The result points at an element of the table list, so don't keep it across a co_await, during
// which the list may be replaced.
const TableMaster *findTable(const Vantro15Store &store, qint64 tableId)
{
    for (const TableMaster &table : store.tableMasters())
        if (table.mTableMasterID == tableId)
            return &table;
    return nullptr;
}

// 12.5 stays 12.5, 30 is written 30.0.
QString decimalText(double value)
{
    // The 'g' format drops trailing zeros, so 30 comes out as "30" and gets its ".0" below. Text
    // with an exponent, such as "1e+15", is left as it is.
    QString text = QString::number(value, 'g', 15);
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

} // namespace

std::optional<qint64> keypadNumber(const QString &text)
{
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

void TableEntryFlow::navigateKioskTable()
{
    Vantro15Store *store = typedStore();
    if (!store || store->appType() != App_type::kiosk || store->kioskTable() <= 0)
        return;
    const qint64 tableId = store->kioskTable();
    store->setSelectTableId(tableId);
    if (!findTable(*store, tableId)) {
        printLine(QStringLiteral("****** navigateKioskTable ERROR no table ") + QString::number(tableId));
        return;
    }
    store->chooseKioskTable(tableId);
    // The returned task is dropped on purpose of nothing waiting for it: a QCoro task starts at
    // once and runs on without its handle.
    checkTableOrderNavigateToPage(tableId, true);
}

QCoro::QmlTask TableEntryFlow::enterTable(qint64 tableId, bool isNewPage)
{
    return checkTableOrderNavigateToPage(tableId, isNewPage);
}

QCoro::Task<void> TableEntryFlow::checkTableOrderNavigateToPage(qint64 tableId, bool isNewPage)
{
    Vantro15Store *store = typedStore();
    if (!store)
        co_return;
    hapticResponse();
    // The count comes from the orders the store holds now, before any request is sent. Two or more
    // open orders lead to the choice, whatever isNewPage says.
    if (openOrdersOf(*store, tableId).size() >= 2) {
        auto choice = selectOrderThenEnter(tableId, isNewPage);
        co_await std::move(choice);
    } else if (isNewPage) {
        auto entry = enterNewTable(tableId);
        co_await std::move(entry);
    } else {
        auto entry = enterTableInUse(tableId);
        co_await std::move(entry);
    }
}

// The selection serves as the dialog's result. It is cleared before the question, and chooseOrder
// sets it again along with m_chosenOrderId, so a selection found after the wait means an order was
// picked.
QCoro::Task<void> TableEntryFlow::selectOrderThenEnter(qint64 tableId, bool isNewPage)
{
    // The base destructor wakes sleeping flows after the asker has gone, so members may be touched
    // only once this pointer has been tested.
    QPointer<TableEntryFlow> self(this);
    typedStore()->setSelectTableId(std::nullopt);
    m_selectOrderTable = tableId;
    m_chosenOrderId = -1;
    auto closed = ask(QStringLiteral("selectOrder"), QStringLiteral("Select Order"), QString::number(tableId));
    co_await std::move(closed);
    // Closed by a tap outside: no table is selected, and no order screen opens.
    if (self && typedStore() && typedStore()->selectTableId()) {
        // With isNewPage false this opens the order screen straight away, as gotoOrderPage then
        // skips the count and ignores the order id.
        auto next = gotoOrderPage(isNewPage, m_chosenOrderId);
        co_await std::move(next);
    }
}

// Waits 500 ms before the request and 250 ms after it, then goes on without checking that an order
// arrived. A newly opened table may have none.
QCoro::Task<void> TableEntryFlow::enterNewTable(qint64 tableId)
{
    QPointer<TableEntryFlow> self(this);
    {
        auto wait = sleepFor(500ms);
        co_await wait;
    }
    if (!self || !typedStore())
        co_return;
    auto request = flowRequests()->currentTableOrders(*typedStore(), tableId);
    co_await std::move(request);
    {
        auto wait = sleepFor(250ms);
        co_await wait;
    }
    if (!self || !typedStore())
        co_return;
    auto next = gotoOrderPage(true);
    co_await std::move(next);
}

// Asks for the table's orders, then polls the store until a current order with an id of 1 or more
// appears. When the checks run out, the person decides whether to start a new order instead.
QCoro::Task<void> TableEntryFlow::enterTableInUse(qint64 tableId)
{
    QPointer<TableEntryFlow> self(this);
    printLine(QStringLiteral("call currentTableOrders ") + QString::number(tableId));
    auto request = flowRequests()->currentTableOrders(*typedStore(), tableId);
    co_await std::move(request);
    if (!self || !typedStore())
        co_return;
    // Cleared before the loop and set only on a hit within it, so the test after the loop can tell
    // a found order from a timeout.
    typedStore()->setFetchOrder(false);
    for (int check = 0; check < kOrderChecks; ++check) {
        printLine(QStringLiteral("waiting for get order..."));
        const auto &current = typedStore()->currentOrderMaster();
        if (current && current->mOrderID.value_or(0) >= 1) {
            typedStore()->setFetchOrder(true);
            break;
        }
        {
            auto wait = sleepFor(250ms);
            co_await wait;
        }
        if (!self || !typedStore())
            co_return;
    }
    if (!typedStore()->bFetchOrder()) {
        auto question = ask(QStringLiteral("okCancel"), QStringLiteral("Alert"),
                            QStringLiteral("failed to get previous order \n Do you want to start new order"));
        const QVariant start = co_await std::move(question);
        // A dialog closed without a button gives an undefined value, which differs from true, so
        // the flow stops there just as it does on a refusal.
        if (!self || !typedStore() || start != QVariant(true))
            co_return;
    }
    auto next = gotoOrderPage(true);
    co_await std::move(next);
}

// Opens the order screen, with the count question first only if every exemption fails. The
// exemptions are tested in order: the caller's flag, the store's setting and the take-away table,
// then an existing order, the table's mReserved1 text and the kiosk case. If there is no order and
// the table is unknown, nothing opens.
QCoro::Task<void> TableEntryFlow::gotoOrderPage(bool checkCount, qint64 orderId)
{
    Vantro15Store *store = typedStore();
    if (!store)
        co_return;
    const std::optional<qint64> tableId = store->selectTableId();
    if (!checkCount || !store->useCustomerCount || tableId == kTakeAwayTableId) {
        emit navigateRequested(kOrderRoute);
        co_return;
    }
    const OrderMaster *order = nullptr;
    for (const OrderMaster &candidate : store->orderMasters()) {
        // An orderId below 1 accepts the first order of the table; otherwise the id must match
        // too. Order status plays no part here.
        if (candidate.mTableID != tableId || (orderId >= 1 && candidate.mOrderID != orderId))
            continue;
        order = &candidate;
        break;
    }
    if (order) {
        // The count is passed by value, so the pointer into the order list isn't needed once the
        // wait begins.
        auto entry = enterWithCountFor(order->mCustomerCount);
        co_await std::move(entry);
        co_return;
    }
    const TableMaster *table = tableId ? findTable(*store, *tableId) : nullptr;
    if (!table) {
        printLine(QStringLiteral("****** gotoOrderPage ERROR no table ")
                  + (tableId ? QString::number(*tableId) : QString()));
        co_return;
    }
    if (!table->mReserved1.isEmpty()) {
        emit navigateRequested(kOrderRoute);
        co_return;
    }
    if (store->appType() == App_type::kiosk || store->kioskTable() >= 0) {
        emit navigateRequested(kOrderRoute);
        co_return;
    }
    QPointer<TableEntryFlow> self(this);
    auto count = showCustomerCount();
    co_await std::move(count);
    {
        auto wait = sleepFor(400ms);
        co_await wait;
    }
    // The screen opens however the question was closed, since the answer isn't looked at.
    if (self)
        emit navigateRequested(kOrderRoute);
}

QCoro::Task<void> TableEntryFlow::enterWithCountFor(std::optional<qint64> customerCount)
{
    QPointer<TableEntryFlow> self(this);
    // Only a missing count leads to the question; a stored 0 is taken as known.
    if (!customerCount) {
        auto count = showCustomerCount();
        co_await std::move(count);
    }
    if (self)
        emit navigateRequested(kOrderRoute);
}

// The dialog's answer is dropped because the number takes another way: the keypad hands it to
// enterCustomerCount, which puts it in the store.
QCoro::Task<void> TableEntryFlow::showCustomerCount()
{
    auto closed = ask(QStringLiteral("customerCount"), QStringLiteral("Number of Customers"), QString());
    co_await std::move(closed);
}

bool TableEntryFlow::enterCustomerCount(const QString &keypadText)
{
    const std::optional<qint64> count = keypadNumber(keypadText);
    if (!count || !typedStore())
        return false;
    // An empty keypad text arrives here as 0 and is sent as such.
    typedStore()->setCustomerCount(*count);
    hapticResponse();
    return true;
}

QVariantList TableEntryFlow::openOrders(qint64 tableId) const
{
    QVariantList rows;
    if (!typedStore())
        return rows;
    // Each row is a snapshot built from the store at the time of the call. An order 12 with a
    // total of 30 gets the title "#12  Total amount: $30.0"; missing amounts and quantities are
    // written as 0.0.
    for (const OrderMaster &order : openOrdersOf(*typedStore(), tableId)) {
        QVariantList entries;
        for (const OrderEntry &entry : typedStore()->orderEntries())
            if (entry.mOrderID && entry.mOrderID == order.mOrderID)
                entries.append(QVariantMap{{QStringLiteral("name"), entry.mMenuItemName},
                                           {QStringLiteral("quantity"), decimalText(entry.mQuantity.value_or(0))}});
        const QString id = order.mOrderID ? QString::number(*order.mOrderID) : QString();
        rows.append(QVariantMap{{QStringLiteral("orderId"), order.mOrderID ? QVariant(*order.mOrderID) : QVariant()},
                                {QStringLiteral("title"),
                                 QStringLiteral("#") + id + QStringLiteral("  Total amount: $")
                                     + decimalText(order.mTotalEntryAmount.value_or(0))},
                                {QStringLiteral("entries"), entries}});
    }
    return rows;
}

// Must run before the selectOrder question is answered, because selectOrderThenEnter reads both
// values set here when it wakes. The request is started but not awaited.
void TableEntryFlow::chooseOrder(qint64 orderId)
{
    if (!typedStore())
        return;
    printLine(QStringLiteral("call getCurrentOrder ") + QString::number(orderId));
    auto request = flowRequests()->currentOrder(*typedStore(), orderId);
    m_chosenOrderId = orderId;
    typedStore()->setSelectTableId(m_selectOrderTable);
}

} // namespace tabivo::tablemap
