// What a table cell says about its table: how long it has been open and its state in words.
#pragma once

#include "order_master.h"
#include "table_master.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace tabivo::tablemap {

// When the table was opened: the "openOrderTime" of its one order in `orders`; with none, or
// more than one, the table's "statusTime" (null when it has none).
QDateTime tableOpenTime(const TableMaster &table, const QList<OrderMaster> &orders);

// "HH:MM" from `openTime` to `now`: whole hours and whole minutes, each modulo 60. A time in the
// future (a clock set wrong) reads as "00:00"; a null time too.
QString elapsedText(const QDateTime &now, const QDateTime &openTime);

// The state in words, as a screen reader says it: "opened 01:25, staff called, bill requested",
// "not opened".
QString describeTable(const TableMaster &table, const QString &elapsed);

} // namespace tabivo::tablemap
