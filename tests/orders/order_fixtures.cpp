/*
 * Builds one order line for a test: a blank entry given its item, quantity and modifiers, written
 * into numbered slots.
 */
#include "order_fixtures.h"

#include "modifier_slots.h"

namespace fixtures {

tabivo::OrderEntry line(qint64 itemId, double quantity, std::initializer_list<Slot> modifiers)
{
    tabivo::OrderEntry entry = tabivo::OrderEntry::blank();
    entry.mMenuItemID = itemId;
    entry.mQuantity = quantity;
    // Slots count from 1, in the order the modifiers are listed.
    int n = 1;
    for (const Slot &slot : modifiers) {
        tabivo::setModifierSlot(entry, n++,
                                {slot.id, QString::fromUtf8(slot.name), slot.cost,
                                 slot.name1 ? QString::fromUtf8(slot.name1) : QString()});
    }
    return entry;
}

} // namespace fixtures
