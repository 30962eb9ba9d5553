/*
 * Turns a group's tables into a list of indexes into the full table list, and picks one border per
 * table. Both functions depend on their arguments alone, and the indexes hold only as long as that
 * list is unchanged.
 */
#include "table_grid_layout.h"

#include <algorithm>

namespace tabivo {

QList<int> layoutTableCells(const QList<TableMaster> &tables, qint64 groupId, bool compact)
{
    QList<int> inGroup;
    for (int i = 0; i < tables.size(); ++i)
        if (tables[i].mTableGroupID == groupId)
            inGroup.append(i);
    // Tables without a position go last; equal positions keep the server's order.
    std::stable_sort(inGroup.begin(), inGroup.end(), [&](int a, int b) {
        // Empty positions must compare as equal to each other, or the sort would lack the strict
        // ordering it needs.
        const auto &pa = tables[a].mPosition;
        const auto &pb = tables[b].mPosition;
        if (pa.has_value() != pb.has_value())
            return pa.has_value();
        return pa.has_value() && *pa < *pb;
    });
    if (compact)
        return inGroup;
    QList<int> cells(kTableGridCells, -1);
    for (int index : inGroup) {
        const auto &position = tables[index].mPosition;
        // The first table to claim a cell keeps it: if two tables have position 5, the earlier one
        // shows and the other is left out.
        if (position && *position >= 0 && *position < kTableGridCells && cells[*position] < 0)
            cells[*position] = index;
    }
    return cells;
}

TableBorder tableBorder(const TableMaster &table)
{
    if (table.mCallStaff.value_or(false))
        return TableBorder::callStaff;
    if (table.mRequestBill.value_or(false))
        return TableBorder::requestBill;
    if (table.mStatus == 1)
        return TableBorder::opened;
    return TableBorder::none;
}

} // namespace tabivo
