#include "table_name.h"

namespace tabivo {

namespace {

QString takeAwayName(const std::optional<OrderMaster> &current)
{
    if (!current)
        return QStringLiteral("TAKEAWAY");
    const fields::Int slot = current->mTAID && *current->mTAID >= 0 ? current->mTAID : std::nullopt;
    const fields::Int id = current->mOrderID;
    if (id && *id > 0 && !slot)
        return QStringLiteral("TA Order No: ") + QString::number(*id);
    return QStringLiteral("TAKEAWAY ") + (slot ? QString::number(*slot + 1) : QStringLiteral("New"));
}

} // namespace

QString tableNameOf(std::optional<qint64> tableId, App_type appType, const std::optional<OrderMaster> &current,
                    const QList<TableMaster> &tables)
{
    if (tableId == kTakeAwayTableId)
        return appType == App_type::kitchenView ? QStringLiteral("TAKEAWAY") : takeAwayName(current);
    if (!tableId)
        return QString();
    for (const TableMaster &table : tables) {
        if (table.mTableMasterID == tableId)
            return table.mName;
    }
    return QString();
}

} // namespace tabivo
