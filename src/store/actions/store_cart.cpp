// The cart: adding menu items, merging with an equal line, changing a line's quantity.
#include "cart_rules.h"
#include "order_send.h"
#include "store_action.h"

using tabivo::MenuItem;
using tabivo::OrderEntry;

// Call this once m_newOrderEntries is in its new state, since listeners to either signal may read
// the cart.
void Vantro15Store::cartChanged()
{
    notify(&Vantro15Store::newOrderEntriesChanged);
    notify(&Vantro15Store::totalsChanged);
}

// With modifiers selected, isDuplicate decides whether an existing line takes the quantity; with
// none selected, plainLineOf does. When neither names a line, the item becomes a new one, even if
// the cart already holds it.
void Vantro15Store::addToCart(const MenuItem &item, double qty)
{
    StoreAction action(*this);
    const auto first = std::find_if(m_newOrderEntries.cbegin(), m_newOrderEntries.cend(),
                                    [&](const OrderEntry &line) { return line.mMenuItemID == item.mMenuItemID; });
    const OrderEntry found = first == m_newOrderEntries.cend() ? OrderEntry::blank() : *first;
    if (!m_selected_Modifiers.isEmpty()) {
        const int position = isDuplicate(found);
        if (position >= 0)
            return addExistingOrderToCart(position, item, qty);
    } else if (found.mMenuItemID == 0) {
        addNewOrderToCart(OrderEntry::blank(), item, qty);
        return;
    } else if (const auto plain = tabivo::cart::plainLineOf(m_newOrderEntries, item.mMenuItemID.value_or(0))) {
        return addExistingOrderToCart(*plain, item, qty);
    }
    addNewOrderToCart(OrderEntry::blank(), item, qty);
}

// Take the mark before changing the cart and hand it to followSelectedLine afterwards. The
// position is -1 when the selected entry is not in the cart, and then nothing is followed.
Vantro15Store::SelectedLineMark Vantro15Store::markSelectedLine() const
{
    return {m_newOrderEntries.indexOf(m_selectedEntry), m_selectedEntry};
}

void Vantro15Store::followSelectedLine(const SelectedLineMark &mark)
{
    if (mark.position < 0)
        return;
    const auto sameLine = [&](const OrderEntry &line) { return tabivo::sending::sameOrigin(line, mark.line); };
    const OrderEntry *found = nullptr;
    if (mark.position < m_newOrderEntries.size() && sameLine(m_newOrderEntries.at(mark.position)))
        found = &m_newOrderEntries.at(mark.position);
    else if (const auto it = std::find_if(m_newOrderEntries.cbegin(), m_newOrderEntries.cend(), sameLine);
             it != m_newOrderEntries.cend())
        found = &*it;
    // A line that left the cart (sent) stays selected as it was: edits of it are refused.
    if (found) {
        StoreAction action(*this);
        assign(m_selectedEntry, *found, &Vantro15Store::selectedEntryChanged);
    }
}

int Vantro15Store::isDuplicate(const OrderEntry &entry)
{
    StoreAction action(*this);
    // The cart rule is handed m_selected_Modifiers itself, so a copy is compared afterwards to
    // announce a change only if there was one.
    const QList<tabivo::MenuModifier> before = m_selected_Modifiers;
    const int position = tabivo::cart::isDuplicate(m_newOrderEntries, entry, m_selected_Modifiers);
    if (!(before == m_selected_Modifiers))
        notify(&Vantro15Store::selected_ModifiersChanged);
    return position;
}

OrderEntry Vantro15Store::addNewOrderToCart(OrderEntry entry, const MenuItem &item, double qty)
{
    StoreAction action(*this);
    // Without a current order whose id is above 0, the entry keeps the order id it came with.
    if (m_currentOrderMaster && m_currentOrderMaster->mOrderID.value_or(0) > 0)
        entry.mOrderID = m_currentOrderMaster->mOrderID;
    entry.mMenuItemID = item.mMenuItemID;
    entry.mPosid = 99;
    entry.mOpenEmployeeID = 1;
    entry.mMenuItemName = item.mName;
    entry.mMenuItemName1 = item.mName1;
    entry.mMenuItemPrice = item.mPrice;
    entry.mPrice = item.mPrice;
    entry.mQuantity = qty;
    entry = fillingModifierFieldToEntry(entry);
    // Price, quantity and modifiers must be in the entry before this call; the other methods that
    // change a quantity also call it afterwards.
    getTotalAmountTax(item, entry);
    const QDateTime now = QDateTime::currentDateTime();
    entry.mOpenOrderTime = now;
    entry.mLastEditTime = now;
    m_newOrderEntries.append(entry);
    cartChanged();
    return entry;
}

// Adds qty to the line's quantity, counting an unset one as 0, so 2 and 1 give 3. A position
// outside the cart changes nothing.
void Vantro15Store::addExistingOrderToCart(int position, const MenuItem &item, double qty)
{
    StoreAction action(*this);
    if (position < 0 || position >= m_newOrderEntries.size())
        return;
    OrderEntry line = m_newOrderEntries.takeAt(position);
    line.mQuantity = line.mQuantity.value_or(0.0) + qty;
    line = fillingModifierFieldToEntry(line);
    getTotalAmountTax(item, line);
    line.mLastEditTime = QDateTime::currentDateTime();
    m_newOrderEntries.append(line); // a merged line always moves to the end
    cartChanged();
}

OrderEntry Vantro15Store::fillingModifierFieldToEntry(const OrderEntry &entry) const
{
    return tabivo::cart::withModifiers(entry, m_selected_Modifiers);
}

// Sets the quantity rather than adding to it, and leaves the line in its place. If no cart line
// equals `entry`, nothing happens.
void Vantro15Store::adjustQuantity(const MenuItem &item, const OrderEntry &entry, qint64 qty)
{
    StoreAction action(*this);
    const qsizetype position = m_newOrderEntries.indexOf(entry);
    if (position < 0)
        return;
    OrderEntry &line = m_newOrderEntries[position];
    // Compared before the edit, because the changed line may no longer equal m_selectedEntry.
    const bool selected = m_selectedEntry == line;
    line.mQuantity = double(qty);
    getTotalAmountTax(item, line);
    cartChanged();
    // The line edit dialog changes the quantity of the line it edits; its next modifier edit
    // must still find that line in the cart.
    if (selected)
        assign(m_selectedEntry, line, &Vantro15Store::selectedEntryChanged);
}

// The result points into m_menuItems, so use it before that list changes; it is null when no item
// has the id.
const MenuItem *Vantro15Store::menuItemOf(const std::optional<qint64> &menuItemId) const
{
    const auto it = std::find_if(m_menuItems.cbegin(), m_menuItems.cend(),
                                 [&](const MenuItem &item) { return item.mMenuItemID == menuItemId; });
    return it == m_menuItems.cend() ? nullptr : &*it;
}
