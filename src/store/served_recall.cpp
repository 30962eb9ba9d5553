/*
 * Records which entries were marked served or waiting here, and puts a served order back to
 * waiting on request. planRecall() compares the remembered order with the current entries,
 * recallMessage() words the result, and recallServedOrder() runs both around an awaited call to
 * the store. The memory they share is the ServedOrders belonging to the store.
 */
#include "served_recall.h"

#include "vantro15store.h"

#include <QPointer>

namespace tabivo {
namespace {

// Callers use the pointer only when the count is 1: it stays unset without a match and names the
// last one among duplicates. It points into the given list, so it must not outlive it.
int occurrences(const QList<OrderEntry> &entries, qint64 entryId, const OrderEntry **found)
{
    int count = 0;
    for (const OrderEntry &entry : entries) {
        if (entry.mOrderEntryID == entryId) {
            *found = &entry;
            ++count;
        }
    }
    return count;
}

bool holdsOrder(const QList<OrderMaster> &orderMasters, qint64 orderId)
{
    for (const OrderMaster &header : orderMasters) {
        if (header.mOrderID == orderId)
            return true;
    }
    return false;
}

QString entriesText(qsizetype count)
{
    return count == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(count);
}

QString tableOf(const ServedOrder &order)
{
    return order.tableName.isEmpty() ? QStringLiteral("Order %1").arg(order.orderId) : order.tableName;
}

// The kitchen's headers are searched first, and the first one with this id decides.
std::optional<qint64> tableIdOf(const Vantro15Store &store, qint64 orderId)
{
    for (const QList<OrderMaster> *headers : {&store.kitchenOrders(), &store.orderMasters()}) {
        for (const OrderMaster &header : *headers) {
            if (header.mOrderID == orderId)
                return header.mTableID;
        }
    }
    return std::nullopt;
}

// Still served and in the kitchen's entries once: every entry marked served again meanwhile
// counts as waiting for the recall's purpose (the server holds it as it does).
bool allWaiting(const Vantro15Store &store, const QList<OrderEntry> &entries)
{
    // An entry that vanished, appears twice or is still served makes the answer false.
    for (const OrderEntry &entry : entries) {
        const OrderEntry *now = nullptr;
        if (occurrences(store.kitchenOrderDetails(), entry.mOrderEntryID.value_or(0), &now) != 1
            || now->mIsServed == true)
            return false;
    }
    return true;
}

} // namespace

// Sorts each remembered id into one of three groups. With ids 7, 8 and 9, where 7 is served, 8 is
// not and 9 is gone, toRecall holds entry 7 and the other two counts are 1 each. If the order
// itself is gone, all ids count as missing.
RecallPlan planRecall(const ServedOrder &order, const QList<OrderEntry> &kitchenDetails,
                      const QList<OrderMaster> &orderMasters)
{
    RecallPlan plan;
    plan.orderGone = !holdsOrder(orderMasters, order.orderId);
    for (qint64 id : order.entryIds) {
        const OrderEntry *entry = nullptr;
        if (plan.orderGone || occurrences(kitchenDetails, id, &entry) != 1)
            ++plan.missing;
        else if (entry->mIsServed == true)
            plan.toRecall.append(*entry);
        else
            ++plan.alreadyWaiting;
    }
    return plan;
}

QString recallMessage(const ServedOrder &order, const RecallPlan &plan)
{
    const QString table = tableOf(order);
    if (plan.orderGone)
        return table + QStringLiteral(": the order is no longer on the POS server, nothing recalled");
    // Tested before the next case, which also has nothing to recall but does have missing entries.
    if (plan.toRecall.isEmpty() && plan.missing == 0)
        return table + QStringLiteral(": already waiting again, nothing recalled");
    if (plan.toRecall.isEmpty())
        return table + QStringLiteral(": its served entries are no longer in this kitchen's orders, nothing recalled");
    QString text = table + QStringLiteral(": ") + entriesText(plan.toRecall.size()) + QStringLiteral(" waiting again");
    if (plan.alreadyWaiting > 0)
        text += QStringLiteral(", %1 already waiting").arg(plan.alreadyWaiting);
    if (plan.missing > 0)
        text += QStringLiteral(", %1 no longer on the order").arg(plan.missing);
    return text;
}

// Groups the entries by order, since the memory is kept per order; entries without an order id are
// left out.
void noteServedHere(Vantro15Store &store, const QList<OrderEntry> &entries, bool isServed)
{
    ServedOrders &memory = ServedOrders::of(store);
    QList<qint64> orderIds;
    for (const OrderEntry &entry : entries) {
        if (entry.mOrderID && !orderIds.contains(*entry.mOrderID))
            orderIds.append(*entry.mOrderID);
    }
    // Taken once, so orders marked in one step share the same time.
    const QDateTime now = QDateTime::currentDateTime();
    for (qint64 orderId : orderIds) {
        QList<qint64> ids;
        for (const OrderEntry &entry : entries) {
            if (entry.mOrderID == orderId && entry.mOrderEntryID)
                ids.append(*entry.mOrderEntryID);
        }
        if (!isServed) {
            memory.noteWaiting(orderId, ids);
            continue;
        }
        const std::optional<qint64> tableId = tableIdOf(store, orderId);
        memory.noteServed(orderId, store.getTableName(tableId ? QVariant(*tableId) : QVariant()), ids, now);
    }
}

QCoro::Task<QString> recallServedOrder(Vantro15Store &store, qint64 orderId)
{
    ServedOrders &memory = ServedOrders::of(store);
    const ServedOrder *found = memory.find(orderId);
    if (!found)
        co_return QStringLiteral("Order %1 is not among the orders served here").arg(orderId);
    // A copy, because found points into the memory, which may change while the send is awaited.
    const ServedOrder order = *found;
    if (memory.isRecalling(orderId))
        co_return tableOf(order) + QStringLiteral(": a recall is already under way");
    const RecallPlan plan = planRecall(order, store.kitchenOrderDetails(), store.orderMasters());
    if (plan.toRecall.isEmpty()) {
        // Nothing of it can be recalled any more: it leaves the list.
        memory.forget(orderId);
        co_return recallMessage(order, plan);
    }
    // Either object may be destroyed while the coroutine is suspended; the pointers then become
    // null.
    QPointer<Vantro15Store> self(&store);
    QPointer<ServedOrders> guard(&memory);
    // Set before the wait, so a second request for this order is turned away meanwhile.
    memory.setRecalling(orderId, true);
    // Named first: GCC 12 may destroy temporaries of a co_await expression twice.
    QCoro::Task<void> send = store.setServeOrder(plan.toRecall, false);
    co_await std::move(send);
    // Must come before any further use of store or memory, both plain references.
    if (!self || !guard)
        co_return QString();
    memory.setRecalling(orderId, false);
    // The awaited task returns no result, so success is read from the kitchen's entries.
    if (!allWaiting(store, plan.toRecall))
        co_return QString(); // not sent: the store has told the cook, the record stays
    memory.forget(orderId);
    co_return recallMessage(order, plan);
}

} // namespace tabivo
