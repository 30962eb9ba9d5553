/*
 * Turns a table and its orders into the texts of a cell. The opening time found by the first
 * function is meant for the second, whose "HH:MM" result goes into the description. Nothing is
 * kept between calls.
 */
#include "table_state_text.h"

#include <QStringList>

namespace tabivo::tablemap {

QDateTime tableOpenTime(const TableMaster &table, const QList<OrderMaster> &orders)
{
    const OrderMaster *only = nullptr;
    int count = 0;
    for (const OrderMaster &order : orders) {
        // A table without an id matches no order.
        if (table.mTableMasterID && order.mTableID == table.mTableMasterID) {
            only = &order;
            ++count;
        }
    }
    if (count == 1)
        return only->mOpenOrderTime.toQDateTime();
    return table.mStatusTime.toQDateTime();
}

QString elapsedText(const QDateTime &now, const QDateTime &openTime)
{
    const qint64 seconds = openTime.isValid() && now.isValid() ? openTime.secsTo(now) : 0;
    const qint64 minutes = seconds > 0 ? seconds / 60 : 0;
    // 5100 seconds are 85 minutes, so this gives "01:25".
    return QStringLiteral("%1:%2")
        .arg((minutes / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString describeTable(const TableMaster &table, const QString &elapsed)
{
    QStringList parts;
    // The elapsed time is used only for status 1; the flags after it are added whatever the
    // status.
    parts << (table.mStatus == 1 ? QStringLiteral("opened ") + elapsed : QStringLiteral("not opened"));
    if (table.mCallStaff.value_or(false))
        parts << QStringLiteral("staff called");
    if (table.mRequestBill.value_or(false))
        parts << QStringLiteral("bill requested");
    if (table.mReserved2 == QLatin1String("banTable"))
        parts << QStringLiteral("alcohol banned");
    return parts.join(QStringLiteral(", "));
}

} // namespace tabivo::tablemap
