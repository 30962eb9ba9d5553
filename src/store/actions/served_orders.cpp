/*
 * Keeps the served orders in m_orders with the newest at the front, so cutting the list at its end
 * drops the oldest. Serving merges entry ids into a record and moves it forward, while waiting
 * again takes ids out. Listeners hear changed() only from calls that passed their early returns.
 */
#include "served_orders.h"

namespace tabivo {

ServedOrders &ServedOrders::of(QObject &store)
{
    if (auto *memory = store.findChild<ServedOrders *>(QString(), Qt::FindDirectChildrenOnly))
        return *memory;
    return *new ServedOrders(&store);
}

ServedOrders::ServedOrders(QObject *parent) : QObject(parent) {}

const ServedOrder *ServedOrders::find(qint64 orderId) const
{
    for (const ServedOrder &order : m_orders) {
        if (order.orderId == orderId)
            return &order;
    }
    return nullptr;
}

void ServedOrders::noteServed(qint64 orderId, const QString &tableName, const QList<qint64> &entryIds,
                              const QDateTime &at)
{
    if (entryIds.isEmpty())
        return;
    ServedOrder record{orderId, tableName, at, {}};
    for (qsizetype i = 0; i < m_orders.size(); ++i) {
        if (m_orders[i].orderId == orderId) {
            // The earlier ids stay in front: [4, 5] followed by a serve of [5, 6] gives [4, 5, 6].
            // Table name and time come from the new call.
            record.entryIds = m_orders.takeAt(i).entryIds;
            break;
        }
    }
    for (qint64 id : entryIds) {
        if (!record.entryIds.contains(id))
            record.entryIds.append(id);
    }
    m_orders.prepend(std::move(record));
    if (m_orders.size() > kCapacity)
        m_orders.resize(kCapacity);
    emit changed();
}

void ServedOrders::noteWaiting(qint64 orderId, const QList<qint64> &entryIds)
{
    for (qsizetype i = 0; i < m_orders.size(); ++i) {
        ServedOrder &order = m_orders[i];
        if (order.orderId != orderId)
            continue;
        const qsizetype before = order.entryIds.size();
        order.entryIds.removeIf([&entryIds](qint64 id) { return entryIds.contains(id); });
        if (order.entryIds.size() == before)
            return;
        // Removing the record ends the element that `order` refers to, so nothing may use it
        // afterwards.
        if (order.entryIds.isEmpty())
            m_orders.removeAt(i);
        emit changed();
        return;
    }
}

void ServedOrders::forget(qint64 orderId)
{
    if (m_orders.removeIf([orderId](const ServedOrder &order) { return order.orderId == orderId; }) > 0)
        emit changed();
}

void ServedOrders::setRecalling(qint64 orderId, bool on)
{
    if (on == m_recalling.contains(orderId))
        return;
    if (on)
        m_recalling.append(orderId);
    else
        m_recalling.removeAll(orderId);
    emit changed();
}

} // namespace tabivo
