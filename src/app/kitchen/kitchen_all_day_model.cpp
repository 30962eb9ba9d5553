/*
 * Counts all dishes afresh on each store signal it follows, then hands the result to patchRows
 * with the menu item id as the row key and changedRoles to name what differs. setStore cuts the
 * old store's connections, connects the new store and refreshes, so a null store leads to an empty
 * list. The filter and the choice of name apply while refresh counts; data only formats the rows
 * already kept.
 */
#include "kitchen_all_day_model.h"

#include "kitchen_filter.h"
#include "store_binding.h"
#include "vantro15store.h"

namespace tabivo::kitchen {

namespace {

bool plainOnly(const AllDayDish &dish)
{
    // A dish with one plain variant and one with modifiers has two variants and gives false, as
    // does a dish with no variants.
    return dish.variants.size() == 1 && dish.variants.front().modifiers.isEmpty();
}

QList<int> changedRoles(const AllDayDish &a, const AllDayDish &b)
{
    using M = KitchenAllDayModel;
    QList<int> roles;
    if (a.name != b.name)
        roles << M::NameRole;
    if (a.quantity != b.quantity)
        roles << M::QuantityRole;
    if (a.variants != b.variants)
        roles << M::VariantsRole << M::PlainOnlyRole;
    return roles;
}

} // namespace

QString variantsLine(const AllDayDish &dish)
{
    QStringList parts;
    parts.reserve(dish.variants.size());
    for (const AllDayVariant &variant : dish.variants)
        parts << variantText(variant);
    return parts.join(QStringLiteral("; "));
}

QObject *KitchenAllDayModel::store() const
{
    return m_store.data();
}

void KitchenAllDayModel::setStore(QObject *store)
{
    if (!rebindStore(this, m_store, store))
        return;
    if (m_store) {
        // The order lists supply the counts, the print list and menu items feed the filter, and
        // the language picks the name, so a change in any of them can alter the rows.
        for (auto changed :
             {&Vantro15Store::kitchenOrdersChanged, &Vantro15Store::kitchenOrderDetailsChanged,
              &Vantro15Store::printListChanged, &Vantro15Store::menuItemsChanged, &Vantro15Store::languageTypeChanged})
            connect(m_store, changed, this, &KitchenAllDayModel::refresh);
    }
    emit storeChanged();
    refresh();
}

void KitchenAllDayModel::refresh()
{
    QList<AllDayDish> next;
    // The filter gets true and an empty list where KitchenEntryModel passes assignAllTable and
    // assignedTable, so the store's own table assignment is not consulted for these counts.
    if (m_store) {
        // The printers followed now, even before the next push rebuilds the kitchen's lists.
        const KitchenFilter filter(m_store->printList(), m_store->menuItems(), true, {});
        const bool useName1 = m_store->languageType() == LanguageType::name1;
        const AllDaySource source{m_store->kitchenOrderDetails(), m_store->kitchenOrders(),
                                  [&filter](const OrderEntry &entry) { return filter.takesEntry(entry); },
                                  [useName1](const OrderEntry &entry) {
                                      // An entry without a mMenuItemName1 falls back to
                                      // mMenuItemName, so changing the language does not blank it.
                                      return useName1 && !entry.mMenuItemName1.isEmpty() ? entry.mMenuItemName1
                                                                                         : entry.mMenuItemName;
                                  }};
        // Called while filter is still in scope, because the first lambda holds it by reference.
        next = allDayCounts(source);
    }
    patchRows(
        m_rows, std::move(next), [](const AllDayDish &dish) { return dish.menuItemId; }, changedRoles);
}

int KitchenAllDayModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant KitchenAllDayModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const AllDayDish &dish = m_rows[index.row()];
    switch (role) {
    case MenuItemIdRole: return dish.menuItemId;
    case NameRole: return dish.name;
    case QuantityRole: return quantityText(dish.quantity);
    case VariantsRole: return variantsLine(dish);
    case PlainOnlyRole: return plainOnly(dish);
    }
    return {};
}

QHash<int, QByteArray> KitchenAllDayModel::roleNames() const
{
    return {{MenuItemIdRole, "menuItemId"},
            {NameRole, "name"},
            {QuantityRole, "quantity"},
            {VariantsRole, "variants"},
            {PlainOnlyRole, "plainOnly"}};
}

} // namespace tabivo::kitchen
