// Small pieces the two kitchen updates share: entries grouped by order, the seen marks carried
// from old entries to new ones, and the notifications with their table names.
#pragma once

#include "kitchen_update.h"

#include <QHash>

namespace tabivo::kitchen {

// An id as a hash key; an empty id is a key of its own.
qint64 idKey(const fields::Int &id);

using EntryGroups = QHash<qint64, QList<const OrderEntry *>>;

// The entries as a list of pointers, for the list comparisons.
QList<const OrderEntry *> pointersTo(const QList<OrderEntry> &entries);

// Entries by "orderId", each group in list order. The list must outlive the groups.
EntryGroups groupByOrder(const QList<OrderEntry> &entries);

// Positions of entries by "orderEntryId".
using EntryPositions = QHash<qint64, QList<qsizetype>>;
EntryPositions positionsById(const QList<OrderEntry> &entries);

// Each old entry with the seen mark gives it to the one new entry with its "orderEntryId" when
// the two differ at most in their service flags. An old entry without exactly one match passes
// nothing on and prints why.
void passSeenMarks(const QList<const OrderEntry *> &oldEntries, QList<OrderEntry> &newEntries,
                   const EntryPositions &positions);

// The table's name in the table list; a table missing from the list is named by its id, so its
// notification still tells the kitchen where to look.
QString tableName(qint64 tableId, const QList<TableMaster> &tables);

bool hasOrderAtTable(qint64 tableId, const QList<OrderMaster> &orderMasters);

Notice notice(const QString &title, const QString &body);
Notice tableChangedNotice(const QString &name);

} // namespace tabivo::kitchen
