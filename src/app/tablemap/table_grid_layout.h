// Where each table of a group stands in the table grids (kiosk table picker, assigned tables):
// 64 cells by "position", or, in the compact layout of phones, one cell per table.
#pragma once

#include "table_master.h"

#include <QList>

namespace tabivo {

inline constexpr int kTableGridCells = 64;

// The tables of `groupId` sorted by position. Normal layout: 64 entries, entry i the index (in
// `tables`) of the table whose position is i, or -1; tables outside 0..63 are left out.
// Compact layout: the sorted tables one after another.
QList<int> layoutTableCells(const QList<TableMaster> &tables, qint64 groupId, bool compact);

// The border a table cell carries, first match wins.
enum class TableBorder { callStaff, requestBill, opened, none };
TableBorder tableBorder(const TableMaster &table);

} // namespace tabivo
