/*
 * Lists the orders that the bound store's ServedOrders memory holds and starts their recall. A
 * change in that memory rebuilds the rows, and canRecallLast(), reason() and lastTable() are
 * worked out from the first row. A recall runs as a coroutine: the caller does not wait for its
 * result, and the message comes back through `recalled`.
 */
#include "served_orders_model.h"

#include "served_recall.h"
#include "store_binding.h"
#include "vantro15store.h"

namespace tabivo::kitchen {
namespace {

// The model can be destroyed while the recall is awaited, so it is held by QPointer and tested
// before the signal. An empty message is not announced.
QCoro::Task<void> runRecall(QPointer<ServedOrdersModel> model, Vantro15Store &store, qint64 orderId)
{
    QCoro::Task<QString> recall = recallServedOrder(store, orderId);
    const QString message = co_await std::move(recall);
    if (model && !message.isEmpty())
        emit model->recalled(message);
}

} // namespace

QObject *ServedOrdersModel::store() const
{
    return m_store.data();
}

void ServedOrdersModel::setStore(QObject *store)
{
    if (!rebindStore(this, m_store, store))
        return;
    // rebindStore is given only the store pointer, so the connection to the old memory is cut
    // here; otherwise that memory would go on triggering refresh().
    if (m_memory)
        disconnect(m_memory, nullptr, this, nullptr);
    m_memory = m_store ? &ServedOrders::of(*m_store) : nullptr;
    if (m_memory)
        connect(m_memory, &ServedOrders::changed, this, &ServedOrdersModel::refresh);
    emit storeChanged();
    refresh();
}

bool ServedOrdersModel::canRecallLast() const
{
    // first() needs a non-empty list, so the empty test must come first.
    return !m_rows.isEmpty() && !m_rows.first().recalling;
}

QString ServedOrdersModel::reason() const
{
    if (m_rows.isEmpty())
        return QStringLiteral("nothing served on this device to recall");
    if (m_rows.first().recalling)
        return QStringLiteral("recall under way");
    return QString();
}

QString ServedOrdersModel::lastTable() const
{
    return m_rows.isEmpty() ? QString() : m_rows.first().tableName;
}

void ServedOrdersModel::recallLast()
{
    if (canRecallLast())
        recall(m_rows.first().orderId);
}

void ServedOrdersModel::recall(qint64 orderId)
{
    // QCoro tasks start at once and run on without an awaiter, so the returned task can be
    // dropped.
    if (m_store)
        runRecall(this, *m_store, orderId);
}

void ServedOrdersModel::refresh()
{
    QList<ServedRow> next;
    if (m_memory) {
        for (const ServedOrder &order : m_memory->orders()) {
            next.append({order.orderId, order.tableName, order.servedAt.toString(QStringLiteral("HH:mm")),
                         int(order.entryIds.size()), m_memory->isRecalling(order.orderId)});
        }
    }
    patchRows(m_rows, std::move(next), [](const ServedRow &row) { return row.orderId; });
    // Sent after the patch, because the three properties it announces read m_rows.
    emit stateChanged();
}

int ServedOrdersModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ServedOrdersModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ServedRow &row = m_rows[index.row()];
    switch (role) {
    case OrderIdRole: return row.orderId;
    case TableNameRole: return row.tableName;
    case ServedTimeRole: return row.servedTime;
    case EntryCountRole: return row.entryCount;
    case RecallingRole: return row.recalling;
    }
    return {};
}

QHash<int, QByteArray> ServedOrdersModel::roleNames() const
{
    return {{OrderIdRole, "orderId"},
            {TableNameRole, "tableName"},
            {ServedTimeRole, "servedTime"},
            {EntryCountRole, "entryCount"},
            {RecallingRole, "recalling"}};
}

} // namespace tabivo::kitchen
