#include "kitchen_entry_model.h"

#include "kitchen_filter.h"
#include "kitchen_tile_model.h"
#include "vantro15store.h"

namespace tabivo::kitchen {

QObject *KitchenEntryModel::store() const
{
    return m_store.data();
}

void KitchenEntryModel::setStore(QObject *store)
{
    auto *typed = qobject_cast<Vantro15Store *>(store);
    if (typed == m_store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = typed;
    if (m_store) {
        for (auto changed : {&Vantro15Store::kitchenOrderDetailsChanged, &Vantro15Store::orderEntriesChanged,
                             &Vantro15Store::orderMastersChanged, &Vantro15Store::tableMastersChanged,
                             &Vantro15Store::languageTypeChanged})
            connect(m_store, changed, this, &KitchenEntryModel::refresh);
    }
    emit storeChanged();
    refresh();
}

QVariant KitchenEntryModel::orderId() const
{
    return m_selection.orderId ? QVariant(*m_selection.orderId) : QVariant();
}

void KitchenEntryModel::setOrderId(const QVariant &orderId)
{
    bool ok = false;
    const qint64 id = orderId.toLongLong(&ok);
    const std::optional<qint64> chosen = ok && !orderId.isNull() ? std::optional(id) : std::nullopt;
    if (chosen == m_selection.orderId)
        return;
    m_selection.orderId = chosen;
    emit selectionChanged();
    refresh();
}

void KitchenEntryModel::setWaitingOnly(bool waitingOnly)
{
    if (waitingOnly == m_selection.waitingOnly)
        return;
    m_selection.waitingOnly = waitingOnly;
    emit selectionChanged();
    refresh();
}

void KitchenEntryModel::setFromHistory(bool fromHistory)
{
    if (fromHistory == m_fromHistory)
        return;
    m_fromHistory = fromHistory;
    emit selectionChanged();
    refresh();
}

QList<OrderEntry> KitchenEntryModel::sourceEntries() const
{
    if (!m_fromHistory)
        return selectEntries(m_store->kitchenOrderDetails(), m_selection);
    const KitchenFilter filter(m_store->printList(), m_store->menuItems(), m_store->assignAllTable(),
                               m_store->assignedTable());
    QList<OrderEntry> kitchenEntries;
    for (const OrderEntry &entry : m_store->orderEntries()) {
        if (filter.takesEntry(entry))
            kitchenEntries.append(entry);
    }
    return selectEntries(kitchenEntries, m_selection);
}

void KitchenEntryModel::refresh()
{
    QList<EntryRow> next;
    if (m_store) {
        QHash<qint64, std::optional<qint64>> tableOfOrder;
        for (const OrderMaster &order : m_store->orderMasters()) {
            if (!tableOfOrder.contains(order.mOrderID.value_or(0)))
                tableOfOrder.insert(order.mOrderID.value_or(0), order.mTableID);
        }
        const TableNameOf tableName = storeTableName(*m_store);
        const EntryRowContext context{m_store->languageType(), [&](std::optional<qint64> orderId) {
                                          const auto found = tableOfOrder.constFind(orderId.value_or(0));
                                          return found == tableOfOrder.cend() ? QString() : tableName(*found);
                                      }};
        const auto kitchenCopies = entriesById(m_store->kitchenOrderDetails());
        const auto orderCopies = entriesById(m_store->orderEntries());
        for (const OrderEntry &entry : sourceEntries())
            next.append(entryRow(currentEntry(entry, kitchenCopies, orderCopies), context));
    }
    patchRows(m_rows, std::move(next), [](const EntryRow &row) { return row.entryId; });
}

int KitchenEntryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant KitchenEntryModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const EntryRow &row = m_rows[index.row()];
    switch (role) {
    case EntryIdRole: return row.entryId;
    case OrderIdRole: return row.orderId;
    case MenuItemIdRole: return row.menuItemId;
    case NameRole: return row.name;
    case ServedRole: return row.served;
    case SeenRole: return row.seen;
    case VoidedRole: return row.voided;
    case QuantityRole: return row.quantity;
    case TableNameRole: return row.tableName;
    case OpenTimeRole: return row.openTime;
    case ModifiersRole: return row.modifiers;
    case HasModifiersRole: return !row.modifiers.isEmpty();
    }
    return {};
}

QHash<int, QByteArray> KitchenEntryModel::roleNames() const
{
    return {{EntryIdRole, "entryId"},   {OrderIdRole, "orderId"},     {MenuItemIdRole, "menuItemId"},
            {NameRole, "name"},         {ServedRole, "served"},       {SeenRole, "seen"},
            {VoidedRole, "voided"},     {QuantityRole, "quantity"},   {TableNameRole, "tableName"},
            {OpenTimeRole, "openTime"}, {ModifiersRole, "modifiers"}, {HasModifiersRole, "hasModifiers"}};
}

} // namespace tabivo::kitchen
