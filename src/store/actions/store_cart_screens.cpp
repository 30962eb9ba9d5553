// The cart as the screens reach it: lines by their position in the cart, items and modifiers by
// their menu id. Each call checks what it was given, writes one error line when that does not
// name something in the cart or on the menu, and then runs the cart operation itself.
#include "console.h"
#include "modifier_slots.h"
#include "store_action.h"

#include <cmath>

using tabivo::MenuItem;
using tabivo::OrderEntry;
using tabivo::printLine;

namespace {

bool refuse(const char *operation, const QString &reason)
{
    printLine(QStringLiteral("****** %1 ERROR %2").arg(QLatin1String(operation), reason));
    return false;
}

} // namespace

bool Vantro15Store::addItemToCart(qint64 menuItemId, double qty)
{
    if (!std::isfinite(qty) || qty <= 0)
        return refuse("addItemToCart", QStringLiteral("quantity %1 is not above 0").arg(qty));
    const MenuItem *item = menuItemOf(menuItemId);
    if (!item)
        return refuse("addItemToCart", QStringLiteral("no menu item %1").arg(menuItemId));
    addToCart(*item, qty);
    return true;
}

bool Vantro15Store::adjustQuantityAt(int position, qint64 qty)
{
    if (position < 0 || position >= m_newOrderEntries.size())
        return refuse("adjustQuantityAt", QStringLiteral("no cart line at %1").arg(position));
    // The cart's buttons never go below one; zero or less would leave a line worth nothing.
    if (qty < 1)
        return refuse("adjustQuantityAt", QStringLiteral("quantity %1 is below 1").arg(qty));
    const OrderEntry line = m_newOrderEntries.at(position);
    const MenuItem *item = menuItemOf(line.mMenuItemID);
    if (!item)
        return refuse("adjustQuantityAt",
                      QStringLiteral("menu item %1 is no longer on the menu").arg(line.mMenuItemID.value_or(0)));
    adjustQuantity(*item, line, qty);
    return true;
}

bool Vantro15Store::selectEntryAt(int position)
{
    if (position < 0 || position >= m_newOrderEntries.size())
        return refuse("selectEntryAt", QStringLiteral("no cart line at %1").arg(position));
    StoreAction action(*this);
    const OrderEntry line = m_newOrderEntries.at(position);
    // The line edit dialog shows the line and works on its modifiers.
    setSelectedEntry(line);
    getModifierList(line);
    return true;
}

bool Vantro15Store::selectedEntryInCart(const char *operation) const
{
    if (m_newOrderEntries.contains(m_selectedEntry))
        return true;
    return refuse(operation, QStringLiteral("the selected line is not in the cart"));
}

bool Vantro15Store::addModifierToSelected(qint64 modifierId)
{
    const auto modifier = std::find_if(m_menuModifiers.cbegin(), m_menuModifiers.cend(),
                                       [&](const tabivo::MenuModifier &m) { return m.mMenuModifierID == modifierId; });
    if (modifier == m_menuModifiers.cend())
        return refuse("addModifierToSelected", QStringLiteral("no modifier %1").arg(modifierId));
    if (!selectedEntryInCart("addModifierToSelected"))
        return false;
    // A copy: the edit replaces the selected line while it still reads the one it was given.
    const OrderEntry selected = m_selectedEntry;
    addModifierToEntry(selected, modifier->mName, modifier->mPrice, modifierId);
    return true;
}

bool Vantro15Store::addNoteToSelected(const QString &note, const QString &priceText)
{
    if (!selectedEntryInCart("addNoteToSelected"))
        return false;
    // A price that is not a number means no cost; infinities and NaN would spoil every total.
    bool isNumber = false;
    const double price = priceText.toDouble(&isNumber);
    const std::optional<double> cost = isNumber && std::isfinite(price) ? std::optional<double>(price) : std::nullopt;
    const OrderEntry selected = m_selectedEntry;
    addModifierToEntry(selected, note, cost);
    return true;
}

bool Vantro15Store::removeModifierFromSelected(int index)
{
    if (!selectedEntryInCart("removeModifierFromSelected"))
        return false;
    if (!tabivo::modifierSlot(m_selectedEntry, index + 1).occupied())
        return refuse("removeModifierFromSelected", QStringLiteral("no modifier at %1").arg(index));
    const OrderEntry selected = m_selectedEntry;
    removeModifierFromEntry(selected, index);
    return true;
}
