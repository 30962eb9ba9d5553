// The full kitchen update, after a push of the whole order list.
#include "console.h"
#include "kitchen_compare.h"
#include "kitchen_support.h"

namespace tabivo::kitchen {
namespace {

// The kitchen's entries, and the orders that still wait for at least one of them (each order
// once, as its first header in the order list).
KitchenLists collect(const QList<OrderEntry> &orderEntries, const UpdateContext &context)
{
    // Filled from the back because insert replaces an earlier value: for an id at positions 2 and
    // 5, 5 goes in first and 2 overwrites it, which leaves the first header.
    QHash<qint64, qsizetype> headerOf;
    for (qsizetype i = context.orderMasters.size() - 1; i >= 0; --i)
        headerOf.insert(idKey(context.orderMasters[i].mOrderID), i);
    KitchenLists fresh;
    QSet<qint64> listed;
    for (const OrderEntry &entry : orderEntries) {
        if (!context.filter.takesEntry(entry))
            continue;
        fresh.details.append(entry);
        const qint64 order = idKey(entry.mOrderID);
        // A served entry stays in the details but does not list its order, so an order with only
        // served entries has details and no header here.
        if (entry.mIsServed == true || listed.contains(order) || !headerOf.contains(order))
            continue;
        listed.insert(order);
        fresh.orders.append(context.orderMasters[headerOf.value(order)]);
    }
    // Only headers are dropped for their table; the entries collected above stay in the details.
    fresh.orders.removeIf([&](const OrderMaster &order) { return !context.filter.takesOrder(order); });
    return fresh;
}

// Old orders whose entries stayed the same keep their checked mark; the table of the last one
// that changed is returned (-1 when none did).
qint64 carryMarks(const KitchenLists &old, KitchenLists &fresh)
{
    // The groups hold pointers into both detail lists, so neither list may grow, shrink or be
    // replaced until the marks are carried.
    const EntryGroups oldGroups = groupByOrder(old.details);
    const EntryGroups newGroups = groupByOrder(fresh.details);
    const EntryPositions positions = positionsById(fresh.details);
    qint64 changedTable = -1;
    for (const OrderMaster &order : old.orders) {
        const qint64 id = idKey(order.mOrderID);
        // An id missing from a group map yields an empty list, so an order whose entries have all
        // gone counts as changed if it had some before.
        if (sameNormalisedLists(oldGroups.value(id), newGroups.value(id))) {
            QList<OrderMaster *> matches;
            for (OrderMaster &candidate : fresh.orders) {
                if (candidate.mOrderID == order.mOrderID)
                    matches.append(&candidate);
            }
            // Served flags do not count in the comparison above, so an order whose last open entry
            // was just served can arrive here with no match in the new headers.
            if (matches.size() != 1) {
                printLine(
                    QStringLiteral("kitchen order %1: %2 matching orders in the new list").arg(id).arg(matches.size()));
                continue;
            }
            matches.first()->mIsPrinted = order.mIsPrinted;
        } else {
            // Each changed order overwrites the one before it; an order without a table id puts -1
            // back.
            changedTable = order.mTableID.value_or(-1);
        }
        passSeenMarks(oldGroups.value(id), fresh.details, positions);
    }
    return changedTable;
}

} // namespace

Announcement fullUpdate(KitchenLists &lists, const QList<OrderEntry> &orderEntries, const UpdateContext &context)
{
    KitchenLists fresh = collect(orderEntries, context);
    Announcement result;
    result.sound = context.soundPending;
    // While a sound is already pending, or when either new list is empty, nothing is compared and
    // result.changed stays unset.
    if (!fresh.orders.isEmpty() && !fresh.details.isEmpty() && !context.soundPending) {
        const bool changed = !sameNormalisedLists(pointersTo(lists.details), pointersTo(fresh.details));
        result.changed = changed;
        result.sound = changed;
        printLine(changed ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // The headers are copies from the store's order list, so their marks are cleared before
    // carryMarks restores those that still hold.
    for (OrderMaster &order : fresh.orders)
        order.mIsPrinted = false;
    const qint64 changedTable = carryMarks(lists, fresh);
    if (result.sound) {
        printLine(QStringLiteral("new order"));
        // Table ids below 1 count as no table: the sound stays on, but no notification is made.
        if (changedTable < 1)
            printLine(QStringLiteral("empty ") + QString::number(changedTable));
        else if (hasOrderAtTable(changedTable, context.orderMasters))
            result.notification = tableChangedNotice(tableName(changedTable, context.tableMasters));
    }
    // The old lists are replaced last, since both the comparison and carryMarks read them.
    lists = std::move(fresh);
    return result;
}

// The id is taken by reference and read during both removals, so it must not refer to an element
// of these lists.
void removeById(KitchenLists &lists, const fields::Int &orderId)
{
    lists.orders.removeIf([&](const OrderMaster &order) { return order.mOrderID == orderId; });
    lists.details.removeIf([&](const OrderEntry &entry) { return entry.mOrderID == orderId; });
}

} // namespace tabivo::kitchen
