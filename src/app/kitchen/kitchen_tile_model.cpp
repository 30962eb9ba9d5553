/*
 * Shows the kitchen's orders as tiles and tells views which roles of a tile changed. Each of the
 * three connected store signals leads to a full rebuild of the rows; patchRows then gets the old
 * list, the new one, the order id as key and changedRoles to name what differs. data() reads the
 * stored rows and converts times and id lists on request.
 */
#include "kitchen_tile_model.h"

#include "store_binding.h"
#include "vantro15store.h"

namespace tabivo::kitchen {

namespace {

QVariantList idList(const QList<qint64> &ids)
{
    QVariantList list;
    list.reserve(ids.size());
    for (qint64 id : ids)
        list.append(id);
    return list;
}

// The roles of a tile whose row went from `a` to `b` (same order).
QList<int> changedRoles(const TileRow &a, const TileRow &b)
{
    using M = KitchenTileModel;
    // Order ids are not compared, as both rows belong to one order. A field added to TileRow needs
    // a line here, or its change is not named to views. Serving the second of three waiting
    // entries touches the count and the ids, while total and waitingSince stay.
    QList<int> roles;
    const auto add = [&roles](bool changed, std::initializer_list<int> touched) {
        if (changed)
            roles.append(touched);
    };
    add(a.tableName != b.tableName, {M::TableNameRole});
    add(a.checked != b.checked, {M::CheckedRole});
    add(a.seenAny != b.seenAny, {M::SeenAnyRole});
    // HasWaitingRole is derived from the count, so both are named together, even for 3 to 2, where
    // it stays true.
    add(a.waiting != b.waiting, {M::WaitingCountRole, M::HasWaitingRole});
    add(a.total != b.total, {M::TotalRole});
    add(a.waitingSince != b.waitingSince, {M::WaitingSinceRole});
    add(a.waitingIds != b.waitingIds, {M::WaitingIdsRole});
    return roles;
}

} // namespace

// The returned function holds a reference, so it must not outlive the store; refresh() uses it
// within one call. A missing table id is passed on as an invalid QVariant.
TableNameOf storeTableName(const Vantro15Store &store)
{
    return [&store](std::optional<qint64> tableId) {
        return store.getTableName(tableId ? QVariant(*tableId) : QVariant());
    };
}

QObject *KitchenTileModel::store() const
{
    return m_store.data();
}

void KitchenTileModel::setStore(QObject *store)
{
    if (!rebindStore(this, m_store, store))
        return;
    if (m_store) {
        connect(m_store, &Vantro15Store::kitchenOrdersChanged, this, &KitchenTileModel::refresh);
        connect(m_store, &Vantro15Store::kitchenOrderDetailsChanged, this, &KitchenTileModel::refresh);
        connect(m_store, &Vantro15Store::tableMastersChanged, this, &KitchenTileModel::refresh);
    }
    emit storeChanged();
    refresh();
}

void KitchenTileModel::refresh()
{
    QList<TileRow> next;
    if (m_store)
        next = tileRows(m_store->kitchenOrders(), m_store->kitchenOrderDetails(), storeTableName(*m_store));
    patchRows(
        m_rows, std::move(next), [](const TileRow &row) { return row.orderId; }, changedRoles);
}

int KitchenTileModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant KitchenTileModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TileRow &row = m_rows[index.row()];
    switch (role) {
    case OrderIdRole: return row.orderId;
    case TableNameRole: return row.tableName;
    case CheckedRole: return row.checked;
    case WaitingCountRole: return row.waiting;
    case TotalRole: return row.total;
    case WaitingSinceRole: return instantOf(row.waitingSince);
    case WaitingIdsRole: return idList(row.waitingIds);
    case HasWaitingRole: return row.waiting > 0;
    case SeenAnyRole: return row.seenAny;
    }
    return {};
}

QHash<int, QByteArray> KitchenTileModel::roleNames() const
{
    // QML delegates bind to these strings; note that CheckedRole goes by `orderChecked`.
    return {{OrderIdRole, "orderId"},           {TableNameRole, "tableName"},   {CheckedRole, "orderChecked"},
            {WaitingCountRole, "waitingCount"}, {TotalRole, "total"},           {WaitingSinceRole, "waitingSince"},
            {WaitingIdsRole, "waitingIds"},     {HasWaitingRole, "hasWaiting"}, {SeenAnyRole, "seenAny"}};
}

} // namespace tabivo::kitchen
