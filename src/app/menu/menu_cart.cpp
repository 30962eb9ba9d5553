/*
 * Answers what a menu view asks before adding a dish, and adds a dish without modifiers. It works
 * on a store held by reference, which must outlive it.
 */
#include "menu_cart.h"

#include "modifier_flow.h"
#include "store_action.h"
#include "vantro15store.h"

namespace tabivo::menu {

using tabivo::MenuItem;

MenuCart::MenuCart(Vantro15Store &store, QObject *parent) : QObject(parent), m_store(store) {}

bool MenuCart::needsModifiers(qint64 itemId) const
{
    return !requiredListOf(m_store, itemId).isEmpty();
}

bool MenuCart::isOutOfStock(qint64 itemId) const
{
    // A known item without a stock mark counts as in stock.
    for (const MenuItem &item : m_store.menuItems()) {
        if (item.mMenuItemID == itemId)
            return item.mOutOfStock.value_or(false);
    }
    return true;
}

bool MenuCart::addDirect(qint64 itemId, double qty)
{
    // Lives until the return, so it spans all three store calls.
    StoreAction action(m_store);
    m_store.setSelected_Modifiers({});
    const bool added = m_store.addItemToCart(itemId, qty);
    m_store.setSelected_Modifiers({});
    return added;
}

} // namespace tabivo::menu
