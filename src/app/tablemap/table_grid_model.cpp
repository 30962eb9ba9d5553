/*
 * Presents one group's tables as grid cells that hold ready-made values for the view. relayout
 * rebuilds the cells when the store, group, layout, tables or orders change, while refreshTimes
 * and refreshAttention update only the time-dependent parts from values cached in each cell.
 * Attention marks need a clock: without one they are not worked out. Assignment and the move
 * source are not cached; data reads them from the store, and refreshRoles tells the view to ask
 * again.
 */
#include "table_grid_model.h"

#include "shift_options.h"
#include "staff_call_sightings.h"
#include "store_binding.h"
#include "table_grid_layout.h"
#include "table_state_text.h"
#include "vantro15store.h"

namespace tabivo {

namespace {
// No attention gives an empty string, unlike borderName, which has the word "none" for its empty
// case.
QString attentionName(tablemap::Attention::Kind kind)
{
    switch (kind) {
    case tablemap::Attention::Kind::staffCall: return QStringLiteral("staffCall");
    case tablemap::Attention::Kind::quiet: return QStringLiteral("quiet");
    case tablemap::Attention::Kind::none: break;
    }
    return {};
}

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

TableGridModel::~TableGridModel()
{
    // Gives up the hold on the clock, which could otherwise outlive the model that asked for it.
    hold(false);
}

QObject *TableGridModel::store() const
{
    return m_store.data();
}

// Connects the new store's signals before relayout, so the cells are built once from the present
// state and then follow each change.
void TableGridModel::setStore(QObject *store)
{
    if (!rebindStore(this, m_store, store))
        return;
    if (m_store) {
        connect(m_store, &Vantro15Store::tableMastersChanged, this, &TableGridModel::relayout);
        connect(m_store, &Vantro15Store::orderMastersChanged, this, &TableGridModel::relayout);
        connect(m_store, &Vantro15Store::nowChanged, this, &TableGridModel::refreshTimes);
        connect(m_store, &Vantro15Store::assignedTableChanged, this, [this] { refreshRoles({AssignedRole}); });
        connect(m_store, &Vantro15Store::selectTableIdChanged, this, [this] { refreshRoles({MoveSourceRole}); });
        connect(m_store, &Vantro15Store::isTableMoveChanged, this, [this] { refreshRoles({MoveSourceRole}); });
        // A new line ends a table's quiet time; a call seen or answered starts or ends its wait.
        const auto relayoutMarks = [this] {
            // Entries and sightings affect only the marks, so without a clock there is nothing to
            // rebuild.
            if (m_clock)
                relayout();
        };
        connect(m_store, &Vantro15Store::orderEntriesChanged, this, relayoutMarks);
        connect(&tablemap::StaffCallSightings::of(*m_store), &tablemap::StaffCallSightings::changed, this,
                relayoutMarks);
        // Changed limits need no new layout: the start times in the cells stay right and only the
        // comparison is made again.
        connect(&ShiftOptions::of(*m_store), &ShiftOptions::changed, this, &TableGridModel::refreshAttention);
    }
    emit storeChanged();
    // The clock is held only while there is both a clock and a store, as refreshAttention can do
    // nothing without either.
    hold(m_clock && m_store);
    relayout();
}

void TableGridModel::setClock(SecondClock *clock)
{
    if (!SecondClock::switchTo(this, m_clock, clock, m_holding, &TableGridModel::refreshAttention))
        return;
    emit clockChanged();
    hold(m_clock && m_store);
    relayout();
}

void TableGridModel::hold(bool wanted)
{
    SecondClock::hold(m_clock, m_holding, wanted);
}

// Converts the quiet limit from minutes to seconds, so 45 becomes 2700; the call limit is in
// seconds already. Needs a store, which both callers check first.
tablemap::AttentionLimits TableGridModel::attentionLimits() const
{
    const ShiftOptions &options = ShiftOptions::of(*m_store);
    return {qint64(options.tableQuietMinutes()) * 60, qint64(options.staffCallWaitSeconds())};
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

// Builds the full cell list from the store without touching m_cells, so relayout can compare old
// with new. A missing store or a group id that is no whole number gives an empty list.
QList<TableGridModel::Cell> TableGridModel::buildCells() const
{
    bool ok = false;
    const qint64 group = m_groupId.toLongLong(&ok);
    if (!m_store || !m_groupId.isValid() || m_groupId.isNull() || !ok)
        return {};
    const auto &tables = m_store->tableMasters();
    // One decision for the whole build: without a clock, the scan of all order entries is skipped
    // and the cells keep their default attention.
    const bool marks = m_clock != nullptr;
    // Worked out once before the loop, so the entries are not scanned again for each table.
    const auto newestLines = marks ? tablemap::newestLineTimes(m_store->orderMasters(), m_store->orderEntries())
                                   : QHash<qint64, QDateTime>();
    const QDateTime now = marks ? m_clock->currentTime() : QDateTime();
    const tablemap::AttentionLimits limits = marks ? attentionLimits() : tablemap::AttentionLimits();
    auto &sightings = tablemap::StaffCallSightings::of(*m_store);
    QList<Cell> cells;
    for (int at : layoutTableCells(tables, group, m_compact)) {
        Cell cell;
        // The layout marks a free place with -1. Such a place, or a table without an id, still
        // adds an empty cell, which keeps each later table at its own row.
        if (at >= 0 && at < tables.size() && tables[at].mTableMasterID) {
            const TableMaster &table = tables[at];
            cell.hasTable = true;
            cell.tableId = *table.mTableMasterID;
            cell.name = table.mName;
            cell.border = QString::fromLatin1(borderName(tableBorder(table)));
            cell.opened = table.mStatus == 1;
            // Kept in the cell so that refreshTimes can work out the elapsed text later without
            // searching the orders.
            cell.openTime = tablemap::tableOpenTime(table, m_store->orderMasters());
            cell.elapsed = tablemap::elapsedText(m_store->now(), cell.openTime);
            cell.description = tablemap::describeTable(table, cell.elapsed);
            if (marks) {
                // These two start times are stored along with the result, because refreshAttention
                // compares them with a later time on its own.
                cell.quietSince = tablemap::quietSince(table, cell.openTime, newestLines.value(cell.tableId));
                cell.callSeen = sightings.seenAt(cell.tableId);
                cell.attention = tablemap::attentionAt(now, cell.quietSince, cell.callSeen, limits);
            }
        }
        cells.append(cell);
    }
    return cells;
}

// Resets the model only when the number of cells changes, for example from 0 to 64 when a group is
// first set. Switching between two groups in the normal layout keeps 64 cells, so the view keeps
// its delegates and gets only the rows that differ.
void TableGridModel::relayout()
{
    QList<Cell> cells = buildCells();
    if (cells.size() != m_cells.size()) {
        beginResetModel();
        m_cells = std::move(cells);
        endResetModel();
        emit countChanged();
        return;
    }
    // Same shape: only the cells that changed are told.
    for (int row = 0; row < cells.size(); ++row) {
        if (cells[row] == m_cells[row])
            continue;
        // The row must be stored before the signal, since a view may call data from within it.
        m_cells[row] = cells[row];
        emit dataChanged(index(row), index(row));
    }
}

// Updates the elapsed text of opened tables and tells the view only when some text really changed.
void TableGridModel::refreshTimes()
{
    if (!m_store)
        return;
    const auto &tables = m_store->tableMasters();
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_cells.size(); ++row) {
        Cell &cell = m_cells[row];
        if (!cell.hasTable || !cell.opened)
            continue;
        const QString elapsed = tablemap::elapsedText(m_store->now(), cell.openTime);
        if (elapsed == cell.elapsed)
            continue;
        cell.elapsed = elapsed;
        // The description is made from the elapsed text as well, so it has to be redone with it.
        // It needs the table record, which the cell doesn't keep.
        for (const TableMaster &table : tables)
            if (table.mTableMasterID == cell.tableId)
                cell.description = tablemap::describeTable(table, elapsed);
        // All changes go out as one range: if rows 3 and 9 changed, the signal covers 3 to 9,
        // including unchanged rows between them.
        first = first < 0 ? row : first;
        last = row;
    }
    if (first >= 0)
        emit dataChanged(index(first), index(last), {ElapsedRole, DescriptionRole});
}

// Compares the start times kept in the cells with the clock's present time, without reading tables
// or orders. A row is told only when its kind or text changes, so a quiet table's text brings a
// signal about once a minute rather than on each tick.
void TableGridModel::refreshAttention()
{
    if (!m_store || !m_clock)
        return;
    const QDateTime now = m_clock->currentTime();
    const tablemap::AttentionLimits limits = attentionLimits();
    for (int row = 0; row < m_cells.size(); ++row) {
        Cell &cell = m_cells[row];
        if (!cell.hasTable)
            continue;
        tablemap::Attention attention = tablemap::attentionAt(now, cell.quietSince, cell.callSeen, limits);
        if (attention == cell.attention)
            continue;
        cell.attention = std::move(attention);
        emit dataChanged(index(row), index(row), {AttentionRole, AttentionTextRole});
    }
}

void TableGridModel::refreshRoles(const QList<int> &roles)
{
    // With no cells the last row would be -1, which gives no valid index to report.
    if (!m_cells.isEmpty())
        emit dataChanged(index(0), index(m_cells.size() - 1), roles);
}

int TableGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cells.size();
}

QVariant TableGridModel::data(const QModelIndex &index, int role) const
{
    // The store is tested as well because some roles below read it directly, and it can be gone
    // while the cells remain.
    if (!m_store || !index.isValid() || index.row() >= m_cells.size())
        return {};
    const Cell &cell = m_cells[index.row()];
    if (role == HasTableRole)
        return cell.hasTable;
    // An empty cell still gives each role a value of its kind, for the delegates' typed properties.
    if (!cell.hasTable) {
        switch (role) {
        case TableIdRole: return {};
        case AssignedRole:
        case OpenedRole:
        case MoveSourceRole: return false;
        default: return QString();
        }
    }
    switch (role) {
    case TableIdRole: return cell.tableId;
    case NameRole: return cell.name;
    case BorderRole: return cell.border;
    // The assigned tables are looked up by the id written as text, so the number has to be
    // converted first.
    case AssignedRole: return m_store->assignedTable().contains(QString::number(cell.tableId));
    case OpenedRole: return cell.opened;
    case ElapsedRole: return cell.elapsed;
    case DescriptionRole: return cell.description;
    // A selected table counts as the source only while a move is on; both conditions have their
    // own signal in setStore that refreshes this role.
    case MoveSourceRole: return m_store->isTableMove() && m_store->selectTableId() == cell.tableId;
    case AttentionRole: return attentionName(cell.attention.kind);
    case AttentionTextRole: return cell.attention.text;
    default: return {};
    }
}

QHash<int, QByteArray> TableGridModel::roleNames() const
{
    // These names are what QML delegates bind to, so renaming one here breaks the delegates that
    // use it.
    return {{TableIdRole, "tableId"},
            {NameRole, "name"},
            {HasTableRole, "hasTable"},
            {BorderRole, "border"},
            {AssignedRole, "assigned"},
            {OpenedRole, "opened"},
            {ElapsedRole, "elapsed"},
            {DescriptionRole, "description"},
            {MoveSourceRole, "moveSource"},
            {AttentionRole, "attention"},
            {AttentionTextRole, "attentionText"}};
}

} // namespace tabivo
