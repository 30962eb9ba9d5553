/*
 * Works out from plain values whether a table is due a look. newestLineTimes and quietSince give
 * the start of the quiet time, and attentionAt compares that and the call's first sighting with
 * the limits. Nothing is stored between calls.
 */
#include "table_attention.h"

namespace tabivo::tablemap {

QHash<qint64, QDateTime> newestLineTimes(const QList<OrderMaster> &orders, const QList<OrderEntry> &entries)
{
    // Entries carry only an order id, so this map leads from the order to its table.
    QHash<qint64, qint64> tableOfOrder;
    for (const OrderMaster &order : orders)
        if (order.mOrderID && order.mTableID)
            tableOfOrder.insert(*order.mOrderID, *order.mTableID);
    QHash<qint64, QDateTime> newest;
    for (const OrderEntry &entry : entries) {
        if (!entry.mOrderID)
            continue;
        const auto table = tableOfOrder.constFind(*entry.mOrderID);
        if (table == tableOfOrder.constEnd())
            continue;
        const QDateTime at = entry.mOpenOrderTime.toQDateTime();
        if (!at.isValid())
            continue;
        // operator[] adds an invalid time for a table not met before, which the next test treats
        // as older than anything.
        QDateTime &kept = newest[*table];
        if (!kept.isValid() || at > kept)
            kept = at;
    }
    return newest;
}

QDateTime quietSince(const TableMaster &table, const QDateTime &openTime, const QDateTime &newestLine)
{
    if (table.mStatus != 1)
        return {};
    if (!openTime.isValid())
        return newestLine;
    if (!newestLine.isValid())
        return openTime;
    return std::max(openTime, newestLine);
}

namespace {
// Whole minutes, as a waiter reads them at a glance.
QString minutes(qint64 seconds)
{
    // Integer division rounds down: 179 seconds reads "2 min".
    return QStringLiteral("%1 min").arg(seconds / 60);
}
} // namespace

Attention attentionAt(const QDateTime &now, const QDateTime &quiet, const QDateTime &callSeen,
                      const AttentionLimits &limits)
{
    Attention attention;
    if (!now.isValid())
        return attention;
    QStringList reasons;
    // An absent start gives -1, which stays under any limit of zero or more. The comparison is
    // strict: with a limit of 120, a wait of 120 seconds is not due and 121 is.
    const qint64 waited = callSeen.isValid() ? callSeen.secsTo(now) : -1;
    if (waited > limits.callWaitSeconds) {
        attention.kind = Attention::Kind::staffCall;
        reasons << QStringLiteral("staff call waiting ") + minutes(waited);
    }
    const qint64 silent = quiet.isValid() ? quiet.secsTo(now) : -1;
    if (silent > limits.quietSeconds) {
        if (attention.kind == Attention::Kind::none)
            attention.kind = Attention::Kind::quiet;
        reasons << QStringLiteral("no new line for ") + minutes(silent);
    }
    attention.text = reasons.join(QStringLiteral(", "));
    return attention;
}

} // namespace tabivo::tablemap
