/*
 * Turns the order entries of the current selection into rows, from one of two sources: the store's
 * kitchenOrderDetails, or, for the history, its orderEntries passed through KitchenFilter. A new
 * store, a changed selection and the store signals connected in setStore all lead to refresh. It
 * builds the whole list afresh, and patchRows then brings the kept rows in line with it. A row's
 * table name is found through its order, by a lookup function made anew for each refresh.
 */
#include "kitchen_entry_model.h"

#include "kitchen_filter.h"
#include "kitchen_tile_model.h"
#include "store_binding.h"
#include "vantro15store.h"

namespace tabivo::kitchen {

namespace {

// The roles of a row whose entry went from `a` to `b` (same entry id).
QList<int> changedRoles(const EntryRow &a, const EntryRow &b)
{
    using M = KitchenEntryModel;
    QList<int> roles;
    const auto add = [&roles](bool changed, std::initializer_list<int> touched) {
        if (changed)
            roles.append(touched);
    };
    add(a.orderId != b.orderId, {M::OrderIdRole});
    add(a.menuItemId != b.menuItemId, {M::MenuItemIdRole});
    add(a.name != b.name, {M::NameRole});
    add(a.served != b.served, {M::ServedRole});
    add(a.seen != b.seen, {M::SeenRole});
    add(a.voided != b.voided, {M::VoidedRole});
    add(a.quantity != b.quantity, {M::QuantityRole});
    add(a.tableName != b.tableName, {M::TableNameRole});
    add(a.openTime != b.openTime, {M::OpenTimeRole});
    // data works out hasModifiers from the modifiers, so both roles are reported together.
    add(a.modifiers != b.modifiers, {M::ModifiersRole, M::HasModifiersRole});
    return roles;
}

} // namespace

QObject *KitchenEntryModel::store() const
{
    return m_store.data();
}

void KitchenEntryModel::setStore(QObject *store)
{
    if (!rebindStore(this, m_store, store))
        return;
    if (m_store) {
        // An order's table and the language go into each row, so a change there needs a refresh
        // even though no entry changed.
        for (auto changed : {&Vantro15Store::kitchenOrderDetailsChanged, &Vantro15Store::orderMastersChanged,
                             &Vantro15Store::tableMastersChanged, &Vantro15Store::languageTypeChanged})
            connect(m_store, changed, this, &KitchenEntryModel::refresh);
        // The kitchen's own lists hold every entry they show; only the history reads the full list.
        connect(m_store, &Vantro15Store::orderEntriesChanged, this, [this] {
            // Tested when the signal arrives, so switching fromHistory needs no reconnecting.
            if (m_fromHistory)
                refresh();
        });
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
    // A value that is null or does not convert to a number means no order is chosen. Both 42 and
    // the text "42" choose order 42, and 0 is a choice of its own, distinct from none.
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

// Needs a store; refresh calls it only after checking for one. The kitchen filter runs first, and
// the selection is then applied to the entries that passed.
QList<OrderEntry> KitchenEntryModel::historyEntries() const
{
    const KitchenFilter filter(m_store->printList(), m_store->menuItems(), m_store->assignAllTable(),
                               m_store->assignedTable());
    QList<OrderEntry> kitchenEntries;
    for (const OrderEntry &entry : m_store->orderEntries()) {
        if (filter.takesEntry(entry))
            kitchenEntries.append(entry);
    }
    return selectEntries(kitchenEntries, m_selection);
}

// The returned function keeps a raw store pointer and a shared cache, so its copies share the
// names already found. It is meant for a single refresh: the cache is not told when orders or
// tables change.
TableNameOf KitchenEntryModel::orderTableName() const
{
    // Looked up once per order shown: a list of one order asks for one name.
    auto names = std::make_shared<QHash<qint64, QString>>();
    return [store = m_store.data(), names](std::optional<qint64> orderId) {
        const qint64 id = orderId.value_or(0);
        const auto known = names->constFind(id);
        if (known != names->cend())
            return *known;
        QString name;
        for (const OrderMaster &order : store->orderMasters()) {
            if (order.mOrderID.value_or(0) == id) {
                name = storeTableName(*store)(order.mTableID);
                break;
            }
        }
        // An order that is not found is remembered too, with an empty name, so further entries of
        // that order do not search the list again.
        names->insert(id, name);
        return name;
    };
}

void KitchenEntryModel::refresh()
{
    QList<EntryRow> next;
    // Without a store the new list stays empty, so the patch below clears the rows of the old one.
    if (m_store) {
        const EntryRowContext context{m_store->languageType(), orderTableName()};
        if (m_fromHistory) {
            const auto kitchenCopies = entriesById(m_store->kitchenOrderDetails());
            const auto orderCopies = entriesById(m_store->orderEntries());
            for (const OrderEntry &entry : historyEntries())
                next.append(entryRow(currentEntry(entry, kitchenCopies, orderCopies), context));
        } else {
            for (const OrderEntry &entry : selectEntries(m_store->kitchenOrderDetails(), m_selection))
                next.append(entryRow(entry, context));
        }
    }
    // Rows are matched by entry id: an entry whose quantity alone went from 1 to 2 is still the
    // same row and reports only QuantityRole.
    patchRows(
        m_rows, std::move(next), [](const EntryRow &row) { return row.entryId; }, changedRoles);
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
    // The row keeps the time in the form changedRoles compares; it is converted only when a view
    // reads it.
    case OpenTimeRole: return instantOf(row.openTime);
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
