// When an opened table needs a waiter's look: its order has had no new line for longer than the
// quiet limit, or its staff call has waited longer than the call limit (counted from when this
// device first saw the call, as the table record keeps no time for it). Plain values, so a cell
// can be worked out again on each tick for the cost of a few comparisons.
#pragma once

#include "order_entry.h"
#include "order_master.h"
#include "table_master.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

namespace tabivo::tablemap {

struct AttentionLimits
{
    qint64 quietSeconds = 45 * 60;
    qint64 callWaitSeconds = 120;
};

struct Attention
{
    enum class Kind { none, quiet, staffCall };
    // The mark shown: a waiting call before a quiet table.
    Kind kind = Kind::none;
    // Why, in words: "staff call waiting 3 min, no new line for 47 min"; empty when nothing is due.
    QString text;
    bool operator==(const Attention &) const = default;
};

// The newest line time of each table's orders ("openOrderTime" of its entries), by table id.
QHash<qint64, QDateTime> newestLineTimes(const QList<OrderMaster> &orders, const QList<OrderEntry> &entries);

// Since when an opened table has had nothing new: the later of its open time and its newest line.
// Null for a table that is not opened.
QDateTime quietSince(const TableMaster &table, const QDateTime &openTime, const QDateTime &newestLine);

// The attention due at `now` for a table quiet since `quiet` (null: never quiet) whose call was
// first seen at `callSeen` (null: no call waiting).
Attention attentionAt(const QDateTime &now, const QDateTime &quiet, const QDateTime &callSeen,
                      const AttentionLimits &limits);

} // namespace tabivo::tablemap
