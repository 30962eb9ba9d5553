/*
 * Walks an item's modifier levels as a list model. `start` clears the store's picks, takes the
 * item's records and lays out level 1; each `tap` then toggles a pick in the store and moves a
 * level forward, a level back or nowhere, or puts the item into the cart. The picks live only in
 * the store, whose change signal makes the rows report their selected state again. A store must be
 * set before `start`, which otherwise does nothing.
 */
#include "modifier_flow.h"

#include "menu_display.h"
#include "store_action.h"
#include "store_binding.h"
#include "vantro15store.h"

namespace tabivo::menu {

QList<MenuItemRequiredModifier> requiredListOf(const Vantro15Store &store, qint64 itemId)
{
    QList<MenuItemRequiredModifier> list;
    for (const MenuItemRequiredModifier &record : store.menuRequiredModifiers()) {
        if (record.mMenuItemId == itemId)
            list.append(record);
    }
    return list;
}

QObject *ModifierFlow::store() const
{
    return m_store.data();
}

void ModifierFlow::setStore(QObject *store)
{
    if (!rebindStore(this, m_store, store))
        return;
    if (m_store)
        connect(m_store, &Vantro15Store::selected_ModifiersChanged, this, &ModifierFlow::selectionChanged);
    emit storeChanged();
}

void ModifierFlow::start(qint64 itemId, double qty)
{
    if (!m_store)
        return;
    m_itemId = itemId;
    m_qty = qty;
    // A snapshot for the whole walk: the records stay as they were at the start, while the
    // modifiers they link to are looked up in the store at each level.
    m_required = requiredListOf(*m_store, itemId);
    // Picks left from an earlier item would otherwise show as selected and go into the cart with
    // this one.
    m_store->setSelected_Modifiers({});
    m_level = 0; // so that level 1 always lays out afresh
    setLevel(1);
}

void ModifierFlow::setLevel(int level)
{
    beginResetModel();
    m_level = level;
    // Swapped inside the reset because `rowCount` and `data` read this list; `levelChanged`
    // afterwards also announces the new `count`.
    m_options = optionsAt(level);
    endResetModel();
    emit levelChanged();
}

QList<ModifierFlow::Option> ModifierFlow::optionsAt(int level) const
{
    QList<Option> options;
    for (const MenuItemRequiredModifier &record : m_required) {
        if (record.mRequiredLevel != level)
            continue;
        const auto &modifiers = m_store->menuModifiers();
        const auto found = std::find_if(modifiers.cbegin(), modifiers.cend(), [&](const MenuModifier &m) {
            return m.mMenuModifierID == record.mMenuModifierId;
        });
        // A link to a modifier the menu no longer has offers nothing.
        if (found != modifiers.cend())
            options.append({*found, record.mIsLoopLevel.value_or(false)});
    }
    return options;
}

bool ModifierFlow::hasLevel(int level) const
{
    return std::any_of(m_required.cbegin(), m_required.cend(),
                       [level](const MenuItemRequiredModifier &r) { return r.mRequiredLevel == level; });
}

int ModifierFlow::selectedIndex(qint64 modifierId) const
{
    // Expects a store: `tap` and `data` check for one before they call this.
    const QList<MenuModifier> &selected = m_store->selected_Modifiers();
    for (int i = 0; i < selected.size(); ++i) {
        if (selected[i].mMenuModifierID == modifierId)
            return i;
    }
    return -1;
}

ModifierFlow::Outcome ModifierFlow::tap(qint64 modifierId)
{
    const auto option = std::find_if(m_options.cbegin(), m_options.cend(),
                                     [&](const Option &o) { return o.modifier.mMenuModifierID == modifierId; });
    // A tap on something the level does not offer changes nothing, and `picked` keeps the dialog
    // open.
    if (!m_store || option == m_options.cend())
        return Outcome::picked;
    QList<MenuModifier> selected = m_store->selected_Modifiers();
    if (const int at = selectedIndex(modifierId); at >= 0) {
        selected.removeAt(at);
        m_store->setSelected_Modifiers(selected);
        // Taking a pick back also steps back a level: from level 3 to level 2, whose own pick
        // stays in the set and shows as selected. Level 1 has nowhere to go.
        if (m_level > 1)
            setLevel(m_level - 1);
        return Outcome::unpicked;
    }
    // `option` points into `m_options`, so its flag has to be read before `setLevel` replaces that
    // list.
    selected.append(option->modifier);
    m_store->setSelected_Modifiers(selected);
    // The tapped record's own flag says whether its level keeps the dialog there.
    if (option->loop || m_level >= lastAdvancingLevel)
        return Outcome::picked;
    // With records at levels 1 and 2 and no loop flag, a tap at 1 opens level 2, and a tap there
    // finds no level 3 and adds the item. The first gap ends the walk: with levels 1 and 3, a tap
    // at 1 already adds it. On loop levels and from level 5 on, only `confirm` does.
    if (!hasLevel(m_level + 1)) {
        confirm();
        return Outcome::added;
    }
    setLevel(m_level + 1);
    return Outcome::picked;
}

void ModifierFlow::confirm()
{
    if (m_store)
        m_store->addItemToCart(m_itemId, m_qty);
}

void ModifierFlow::selectionChanged()
{
    // An empty level has no first and last row to name in the signal.
    if (!m_options.isEmpty())
        emit dataChanged(index(0), index(int(m_options.size() - 1)), {SelectedRole});
}

int ModifierFlow::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_options.size());
}

QVariant ModifierFlow::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !m_store)
        return {};
    const MenuModifier &modifier = m_options[index.row()].modifier;
    switch (role) {
    case ModifierIdRole: return modifier.mMenuModifierID ? QVariant(*modifier.mMenuModifierID) : QVariant();
    case NameRole: return modifier.mName;
    case LabelRole: return modifier.mName + QStringLiteral(" ($") + priceText(modifier.mPrice) + QStringLiteral(") ");
    // A modifier without an id cannot be looked up among the picks and shows as not selected.
    case SelectedRole: return modifier.mMenuModifierID && selectedIndex(*modifier.mMenuModifierID) >= 0;
    default: return {};
    }
}

QHash<int, QByteArray> ModifierFlow::roleNames() const
{
    return {{ModifierIdRole, "modifierId"}, {NameRole, "name"}, {LabelRole, "label"}, {SelectedRole, "selected"}};
}

} // namespace tabivo::menu
