// The kitchen update for one order, after a push of that order alone.
#include "console.h"
#include "kitchen_compare.h"
#include "kitchen_support.h"

#include <QSet>

namespace tabivo::kitchen {
namespace {

QList<const OrderEntry *> entriesOf(const QList<OrderEntry> &entries, const fields::Int &orderId)
{
    QList<const OrderEntry *> found;
    for (const OrderEntry &entry : entries) {
        if (entry.mOrderID == orderId)
            found.append(&entry);
    }
    return found;
}

struct Comparison
{
    bool newOrder = false;
    qint64 changedTable = -1;
};

// Whether the kitchen's work on this order changed (or the order is new to the kitchen).
void compare(const KitchenLists &lists, const OrderMaster &pushed, const QList<OrderEntry> &fresh,
             Comparison &comparison, Announcement &result)
{
    const QList<const OrderEntry *> held = entriesOf(lists.details, pushed.mOrderID);
    if (held.isEmpty()) {
        result.changed = true;
        result.sound = true;
        comparison.newOrder = true;
        return;
    }
    const bool changed = !sameNormalisedLists(held, pointersTo(fresh));
    result.changed = changed;
    result.sound = changed;
    printLine(changed ? QStringLiteral("true") : QStringLiteral("false"));
}

// The checked mark stays while the order's work is as held: serving a dish moves only the served
// flag and the POS server's edit times, and the kitchen's own seen marks are never echoed back, so
// none of those count (as in the full update). The seen marks stay on entries that changed at most
// in their service flags.
void carryMarks(const KitchenLists &lists, OrderMaster &pushed, QList<OrderEntry> &fresh, Comparison &comparison)
{
    const auto held = std::find_if(lists.orders.begin(), lists.orders.end(),
                                   [&](const OrderMaster &o) { return o.mOrderID == pushed.mOrderID; });
    if (held == lists.orders.end())
        return;
    const QList<const OrderEntry *> heldEntries = entriesOf(lists.details, pushed.mOrderID);
    if (sameNormalisedLists(heldEntries, pointersTo(fresh)))
        pushed.mIsPrinted = held->mIsPrinted;
    else
        comparison.changedTable = held->mTableID.value_or(-1);
    passSeenMarks(heldEntries, fresh, positionsById(fresh));
}

std::optional<Notice> noticeFor(const OrderMaster &pushed, const Comparison &comparison, const UpdateContext &context)
{
    const qint64 table = pushed.mTableID.value_or(-1);
    const QString name = table < 1 ? QString() : tableName(table, context.tableMasters);
    if (comparison.newOrder)
        return notice(QStringLiteral("New order table:") + name, QStringLiteral("Please check new order"));
    if (comparison.changedTable < 1) {
        printLine(QStringLiteral("empty ") + QString::number(comparison.changedTable));
        if (context.assignAllTable)
            return notice(QStringLiteral("New Table order"), QStringLiteral("Please check new table order"));
        return std::nullopt;
    }
    if (hasOrderAtTable(comparison.changedTable, context.orderMasters))
        return tableChangedNotice(name);
    return std::nullopt;
}

} // namespace

Announcement updateById(KitchenLists &lists, OrderMaster pushed, const QList<OrderEntry> &pushedEntries,
                        const UpdateContext &context)
{
    QList<OrderEntry> fresh;
    QSet<qint64> pushedIds;
    // From the end: an entry pushed twice is its last copy, as the entry list keeps it.
    for (auto entry = pushedEntries.crbegin(); entry != pushedEntries.crend(); ++entry) {
        if (pushedIds.contains(idKey(entry->mOrderEntryID)))
            continue;
        pushedIds.insert(idKey(entry->mOrderEntryID));
        if (context.filter.takesEntry(*entry))
            fresh.prepend(*entry);
    }
    // An entry pushed with this order has left the order it was listed under before (the POS
    // server moved it), as it has in the entry list.
    lists.details.removeIf([&](const OrderEntry &held) {
        return held.mOrderID != pushed.mOrderID && pushedIds.contains(idKey(held.mOrderEntryID));
    });
    const bool taken = !fresh.isEmpty() && context.filter.takesOrder(pushed);
    Announcement result;
    result.sound = context.soundPending;
    Comparison comparison;
    if (taken && !context.soundPending)
        compare(lists, pushed, fresh, comparison, result);
    pushed.mIsPrinted = false;
    carryMarks(lists, pushed, fresh, comparison);
    if (result.sound)
        result.notification = noticeFor(pushed, comparison, context);
    if (taken) {
        removeById(lists, pushed.mOrderID);
        lists.orders.append(std::move(pushed));
        lists.details.append(fresh);
    }
    return result;
}

} // namespace tabivo::kitchen
