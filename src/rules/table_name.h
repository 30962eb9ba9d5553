// The text under which a table, or the take-away pseudo table, is shown.
#pragma once

#include "app_type.h"
#include "order_master.h"
#include "table_master.h"

#include <QList>
#include <QString>

#include <optional>

namespace tabivo {

inline constexpr qint64 kTakeAwayTableId = -100;

// Take-away (-100): "TAKEAWAY" in the kitchen viewer or without a current order; "TA Order No: "
// + id for a sent order without a take-away slot; else "TAKEAWAY " + "New" or the slot number
// plus one. Other ids: the name of the first table with that id (empty when there is none).
// A slot of -1 is the blank header's "none" and counts as no slot.
QString tableNameOf(std::optional<qint64> tableId, App_type appType, const std::optional<OrderMaster> &current,
                    const QList<TableMaster> &tables);

} // namespace tabivo
