/*
 * Picks the items for the order screen and, separately, keeps a flag that says whether the panel
 * can be shown. `orderScreenItems` reads the store afresh on each call, while `OrderItems` follows
 * the menu and the chosen group.
 */
#include "order_items.h"

#include "vantro15store.h"

namespace tabivo::cart {

namespace {

Vantro15Store *defaultStore = nullptr;

// The result points into the list passed in, so it holds only while that list lives unchanged.
// Null means no item matched.
const MenuItem *itemById(const QList<MenuItem> &items, const std::optional<qint64> &id)
{
    const auto found =
        std::find_if(items.cbegin(), items.cend(), [&](const MenuItem &m) { return m.mMenuItemID == id; });
    return found == items.cend() ? nullptr : &*found;
}

} // namespace

QList<MenuItem> orderScreenItems(const Vantro15Store &store)
{
    QList<MenuItem> shown;
    const bool kiosk = store.appType() == App_type::kiosk;
    if (kiosk && store.isBestSellerMenu()) {
        for (const BestSeller &best : store.bestSeller()) {
            if (best.mBestSellerGroupID != store.selectBestGroupId())
                continue;
            if (const MenuItem *item = itemById(store.menuItems(), best.mMenuItemID))
                shown << *item;
        }
        return shown;
    }
    for (const MenuItem &item : store.menuItems()) {
        // Without a chosen group nothing is shown, rather than the whole menu.
        if (!store.selectMenuGroupId() || item.mMenuGroupID != store.selectMenuGroupId())
            continue;
        // A missing flag counts as not hidden.
        if (item.mHideName.value_or(false) || (kiosk && item.mHideInKiosk.value_or(false)))
            continue;
        shown << item;
    }
    return shown;
}

void OrderItems::setDefaultStore(Vantro15Store *store)
{
    defaultStore = store;
}

OrderItems::OrderItems(QObject *parent) : QObject(parent), m_store(defaultStore)
{
    // Without a store nothing is connected and `ready` stays false; `refresh` itself does not test
    // the pointer.
    if (!m_store)
        return;
    for (auto changed : {&Vantro15Store::menuItemsChanged, &Vantro15Store::selectMenuGroupIdChanged})
        connect(m_store, changed, this, &OrderItems::refresh);
    refresh();
}

void OrderItems::refresh()
{
    const bool ready = m_store->selectMenuGroupId().has_value() && !m_store->menuItems().isEmpty();
    // The new value is in place before the signal goes out, and a refresh that leaves it the same
    // stays silent.
    if (std::exchange(m_ready, ready) != ready)
        emit readyChanged();
}

} // namespace tabivo::cart
