/*
 * Turns the numbered modifier slots of one order line into a list, looking each slot's id up in
 * the store's menu.
 */
#include "bind_modifiers.h"

#include "modifier_slots.h"
#include "vantro15store.h"

#include <algorithm>

namespace tabivo::util {

std::optional<QList<MenuModifier>> bindModifiers(const Vantro15Store &store, const std::optional<OrderEntry> &entry)
{
    if (!entry)
        return std::nullopt;
    const QList<MenuModifier> &menu = store.menuModifiers();
    QList<MenuModifier> bound;
    // Slots count from 1, and the last one is included. With slots 1, 2 and 4 filled the result
    // has two modifiers, as the free slot 3 ends the walk.
    for (int n = 1; n <= OrderEntry::kModifierSlots; ++n) {
        const ModifierSlot slot = modifierSlot(*entry, n);
        if (!slot.occupied())
            break;
        const auto known = std::find_if(menu.cbegin(), menu.cend(),
                                        [&](const MenuModifier &m) { return m.mMenuModifierID == slot.id; });
        if (known != menu.cend()) {
            // The menu's record is taken whole, so its name and price are shown instead of those
            // kept in the slot.
            bound.append(*known);
            continue;
        }
        MenuModifier standIn;
        standIn.mMenuModifierID = -1;
        standIn.mName = slot.name;
        standIn.mPrice = slot.cost;
        bound.append(standIn);
    }
    return bound;
}

} // namespace tabivo::util
