/*
 * Keeps its own copy of one dish from the store's menu and answers the QML properties from it. A
 * new store, a new id or a changed menu runs lookUp(), which replaces the copy; a language change
 * only emits, since the texts are picked on each read.
 */
#include "menu_item_view.h"

#include "menu_display.h"
#include "store_binding.h"
#include "vantro15store.h"

namespace tabivo::menu {

QObject *MenuItemView::store() const
{
    return m_store.data();
}

void MenuItemView::setStore(QObject *store)
{
    if (!rebindStore(this, m_store, store))
        return;
    if (m_store) {
        connect(m_store, &Vantro15Store::menuItemsChanged, this, &MenuItemView::lookUp);
        connect(m_store, &Vantro15Store::languageTypeChanged, this, &MenuItemView::changed);
    }
    emit storeChanged();
    lookUp();
}

void MenuItemView::setItemId(qint64 itemId)
{
    if (itemId == m_itemId)
        return;
    m_itemId = itemId;
    emit itemIdChanged();
    lookUp();
}

void MenuItemView::lookUp()
{
    // Cleared first, so a dish that has left the menu reads as not found.
    m_item.reset();
    if (m_store) {
        for (const MenuItem &item : m_store->menuItems()) {
            if (item.mMenuItemID == m_itemId) {
                // Copied, so the item does not depend on the store's list staying as it is.
                m_item = item;
                break;
            }
        }
    }
    emit changed();
}

QString MenuItemView::name() const
{
    // The store can be destroyed while the copied item remains, and then there is no language to
    // pick by.
    return m_item && m_store ? itemName(*m_item, m_store->languageType()) : QString();
}

QString MenuItemView::description() const
{
    return m_item && m_store ? itemDescription(*m_item, m_store->languageType()) : QString();
}

QString MenuItemView::priceText() const
{
    return m_item ? menu::priceText(m_item->mPrice) : QString();
}

bool MenuItemView::outOfStock() const
{
    // A dish that was not found is not out of stock here, unlike in MenuCart::isOutOfStock().
    return m_item && m_item->mOutOfStock.value_or(false);
}

bool MenuItemView::hasPicture() const
{
    return m_item && !m_item->mLargeMenuImage.isEmpty();
}

} // namespace tabivo::menu
