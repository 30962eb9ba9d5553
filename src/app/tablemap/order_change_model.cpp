/*
 * Mirrors the store's kitchen orders as list rows and rebuilds them whenever the orders or their
 * details change. setStore moves the signal connections to the new store and then calls refresh,
 * which refills m_rows inside a model reset. The view reads those copies through data, so it never
 * reaches into the store's own lists.
 */
#include "order_change_model.h"

#include "vantro15store.h"

namespace tabivo::tablemap {

namespace {
QVariant toVariant(const std::optional<qint64> &value)
{
    return value ? QVariant(*value) : QVariant();
}
} // namespace

QObject *OrderChangeModel::store() const
{
    return m_store.data();
}

void OrderChangeModel::setStore(QObject *store)
{
    // An object of another type casts to null, so passing one empties the model just as passing
    // null does.
    auto *typed = qobject_cast<Vantro15Store *>(store);
    if (typed == m_store)
        return;
    // Without this, the old store would go on triggering refresh after the switch.
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = typed;
    if (m_store) {
        connect(m_store, &Vantro15Store::kitchenOrdersChanged, this, &OrderChangeModel::refresh);
        connect(m_store, &Vantro15Store::kitchenOrderDetailsChanged, this, &OrderChangeModel::refresh);
    }
    emit storeChanged();
    refresh();
}

void OrderChangeModel::refresh()
{
    // A short list, rebuilt whole: the drawer is loaded only while open.
    beginResetModel();
    m_rows.clear();
    if (m_store) {
        for (const OrderMaster &order : m_store->kitchenOrders()) {
            Row row{toVariant(order.mOrderID), toVariant(order.mTableID), false};
            // The first test matters because two empty optionals compare equal: an entry and an
            // order both without an id would otherwise match. An entry with no served flag counts
            // as not served.
            for (const OrderEntry &entry : m_store->kitchenOrderDetails())
                if (entry.mOrderID && entry.mOrderID == order.mOrderID && !entry.mIsServed.value_or(false))
                    row.waiting = true;
            m_rows.append(row);
        }
    }
    endResetModel();
}

int OrderChangeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant OrderChangeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows[index.row()];
    switch (role) {
    case OrderIdRole: return row.orderId;
    case TableIdRole: return row.tableId;
    case WaitingRole: return row.waiting;
    default: return {};
    }
}

QHash<int, QByteArray> OrderChangeModel::roleNames() const
{
    return {{OrderIdRole, "mOrderID"}, {TableIdRole, "mTableID"}, {WaitingRole, "waiting"}};
}

} // namespace tabivo::tablemap
