/*
 * Serves the laid-out cells as list rows, each cell being an index into the store's
 * tableMasters(). A change of store, tables, group or compactness lays the cells out again under a
 * model reset, while a change of the assigned tables only announces that one role. Names and
 * borders are looked up in the store at each read.
 */
#include "table_grid_model.h"

#include "table_grid_layout.h"
#include "vantro15store.h"

namespace tabivo {

namespace {
const char *borderName(TableBorder border)
{
    switch (border) {
    case TableBorder::callStaff: return "callStaff";
    case TableBorder::requestBill: return "requestBill";
    case TableBorder::opened: return "opened";
    case TableBorder::none: break;
    }
    return "none";
}
} // namespace

QObject *TableGridModel::store() const
{
    return m_store.data();
}

void TableGridModel::setStore(QObject *store)
{
    // Null or an object of another type becomes null, which detaches the model and empties it.
    auto *typed = qobject_cast<Vantro15Store *>(store);
    if (typed == m_store)
        return;
    // Otherwise the former store would go on triggering layouts here.
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = typed;
    if (m_store) {
        connect(m_store, &Vantro15Store::tableMastersChanged, this, &TableGridModel::relayout);
        connect(m_store, &Vantro15Store::assignedTableChanged, this, &TableGridModel::refreshAssigned);
    }
    emit storeChanged();
    relayout();
}

void TableGridModel::setGroupId(const QVariant &groupId)
{
    if (groupId == m_groupId)
        return;
    m_groupId = groupId;
    emit groupIdChanged();
    relayout();
}

void TableGridModel::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    emit compactChanged();
    relayout();
}

void TableGridModel::relayout()
{
    // Kept to compare afterwards: going from 64 cells to 64 others resets the rows but emits no
    // countChanged.
    const int before = m_cells.size();
    beginResetModel();
    bool ok = false;
    const qint64 group = m_groupId.toLongLong(&ok);
    // Without a store, or with a group that is no whole number, the grid has no rows.
    m_cells = (m_store && m_groupId.isValid() && !m_groupId.isNull() && ok)
                  ? layoutTableCells(m_store->tableMasters(), group, m_compact)
                  : QList<int>();
    endResetModel();
    if (before != m_cells.size())
        emit countChanged();
}

void TableGridModel::refreshAssigned()
{
    // An empty grid has no first or last index to announce.
    if (!m_cells.isEmpty())
        emit dataChanged(index(0), index(m_cells.size() - 1), {AssignedRole});
}

int TableGridModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : m_cells.size();
}

QVariant TableGridModel::data(const QModelIndex &index, int role) const
{
    // The store pointer clears itself when the store is destroyed, while the cells remain.
    if (!m_store || !index.isValid() || index.row() >= m_cells.size())
        return {};
    const int at = m_cells[index.row()];
    const auto &tables = m_store->tableMasters();
    // Answered before the range check below, so that an empty cell gives false instead of no
    // value. With 5 tables, a cell holding 7 gives false here and nothing for the other roles.
    if (role == HasTableRole)
        return at >= 0 && at < tables.size();
    if (at < 0 || at >= tables.size())
        return {};
    const TableMaster &table = tables[at];
    switch (role) {
    case TableIdRole: return table.mTableMasterID ? QVariant(*table.mTableMasterID) : QVariant();
    case NameRole: return table.mName;
    case BorderRole: return QString::fromLatin1(borderName(tableBorder(table)));
    case AssignedRole:
        // Ids are looked up as decimal text, 7 as "7"; a table without an id is never assigned.
        return table.mTableMasterID && m_store->assignedTable().contains(QString::number(*table.mTableMasterID));
    default: return {};
    }
}

QHash<int, QByteArray> TableGridModel::roleNames() const
{
    return {{TableIdRole, "tableId"}, {NameRole, "name"}, {HasTableRole, "hasTable"},
            {BorderRole, "border"}, {AssignedRole, "assigned"}};
}

} // namespace tabivo
