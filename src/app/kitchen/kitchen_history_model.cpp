/*
 * Keeps the history cards in step with the bound store. Binding a store connects four of its
 * change signals to one rebuild, which filters the full order list, turns the result into cards
 * and gives them to patchRows. Views read the stored rows, so data() does not go back to the
 * store.
 */
#include "kitchen_history_model.h"

#include "kitchen_filter.h"
#include "kitchen_tile_model.h"
#include "store_binding.h"
#include "vantro15store.h"

namespace tabivo::kitchen {

QObject *KitchenHistoryModel::store() const
{
    return m_store.data();
}

// A false answer from rebindStore ends the call with no connection, signal or rebuild. With a null
// store the rebuild still runs, to empty the list.
void KitchenHistoryModel::setStore(QObject *store)
{
    if (!rebindStore(this, m_store, store))
        return;
    if (m_store) {
        for (auto changed : {&Vantro15Store::orderEntriesChanged, &Vantro15Store::orderMastersChanged,
                             &Vantro15Store::kitchenOrdersChanged, &Vantro15Store::tableMastersChanged})
            connect(m_store, changed, this, &KitchenHistoryModel::refresh);
    }
    emit storeChanged();
    refresh();
}

// The cards hold values, not pointers, so the filtered entries can die with this call. Without a
// store `next` stays empty and the old cards go.
void KitchenHistoryModel::refresh()
{
    QList<HistoryCard> next;
    if (m_store) {
        const KitchenFilter filter(m_store->printList(), m_store->menuItems(), m_store->assignAllTable(),
                                   m_store->assignedTable());
        QList<OrderEntry> kitchenEntries;
        for (const OrderEntry &entry : m_store->orderEntries()) {
            if (filter.takesEntry(entry))
                kitchenEntries.append(entry);
        }
        next =
            historyCards(kitchenEntries, m_store->orderMasters(), m_store->kitchenOrders(), storeTableName(*m_store));
    }
    patchRows(m_rows, std::move(next), [](const HistoryCard &card) { return card.orderId; });
}

int KitchenHistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant KitchenHistoryModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const HistoryCard &card = m_rows[index.row()];
    switch (role) {
    case OrderIdRole: return card.orderId;
    case TableNameRole: return card.tableName;
    case OpenTimeRole: return card.openTime;
    case WaitingRole: return card.waiting;
    }
    return {};
}

QHash<int, QByteArray> KitchenHistoryModel::roleNames() const
{
    return {
        {OrderIdRole, "orderId"}, {TableNameRole, "tableName"}, {OpenTimeRole, "openTime"}, {WaitingRole, "waiting"}};
}

} // namespace tabivo::kitchen
