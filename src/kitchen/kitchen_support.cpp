/*
 * Provides the lookups and texts that the kitchen updates build on. Entries are grouped or located
 * by id through idKey, and the groups and pointer lists refer to the caller's entries instead of
 * copying them. passSeenMarks joins the two sides: it takes old entries by pointer and finds their
 * successors by position in the new list.
 */
#include "kitchen_support.h"

#include "console.h"
#include "kitchen_compare.h"

#include <limits>

namespace tabivo::kitchen {

qint64 idKey(const fields::Int &id)
{
    // The smallest 64-bit value stands for an empty id, so entries without an id share one key.
    return id.value_or(std::numeric_limits<qint64>::min());
}

// The pointers hold only while the list is alive and its elements are not moved.
QList<const OrderEntry *> pointersTo(const QList<OrderEntry> &entries)
{
    QList<const OrderEntry *> pointers;
    pointers.reserve(entries.size());
    for (const OrderEntry &entry : entries)
        pointers.append(&entry);
    return pointers;
}

EntryGroups groupByOrder(const QList<OrderEntry> &entries)
{
    EntryGroups groups;
    for (const OrderEntry &entry : entries)
        groups[idKey(entry.mOrderID)].append(&entry);
    return groups;
}

EntryPositions positionsById(const QList<OrderEntry> &entries)
{
    EntryPositions positions;
    for (qsizetype i = 0; i < entries.size(); ++i)
        positions[idKey(entries[i].mOrderEntryID)].append(i);
    return positions;
}

// The positions must have been built from newEntries in its present order, because they are used
// as indexes without a further check.
void passSeenMarks(const QList<const OrderEntry *> &oldEntries, QList<OrderEntry> &newEntries,
                   const EntryPositions &positions)
{
    for (const OrderEntry *old : oldEntries) {
        if (old->mIsMenuItemServer != true)
            continue;
        const QList<qsizetype> matches = positions.value(idKey(old->mOrderEntryID));
        // Two new entries with one id are as ambiguous as none, so neither receives the mark.
        if (matches.size() != 1) {
            printLine(QStringLiteral("kitchen entry %1: %2 matching entries in the new list")
                          .arg(idKey(old->mOrderEntryID))
                          .arg(matches.size()));
            continue;
        }
        OrderEntry &match = newEntries[matches.first()];
        // The comparison leaves out the seen mark itself, which is about to be set, but edit times
        // do count: an entry whose "lastEditTime" moved is not given the mark, though its order
        // can still keep its checked mark.
        if (sameCompareMap(*old, match))
            match.mIsMenuItemServer = true;
    }
}

QString tableName(qint64 tableId, const QList<TableMaster> &tables)
{
    // The first table with the id wins; when id 12 is not in the list, the text is "12".
    for (const TableMaster &table : tables) {
        if (table.mTableMasterID == tableId)
            return table.mName;
    }
    return QString::number(tableId);
}

bool hasOrderAtTable(qint64 tableId, const QList<OrderMaster> &orderMasters)
{
    for (const OrderMaster &order : orderMasters) {
        if (order.mTableID == tableId)
            return true;
    }
    return false;
}

Notice notice(const QString &title, const QString &body)
{
    return Notice{title, body};
}

Notice tableChangedNotice(const QString &name)
{
    return notice(QStringLiteral("Table:") + name + QStringLiteral(" Changed"),
                  QStringLiteral("Please check order changes."));
}

} // namespace tabivo::kitchen
