/*
 * Gives numbered access to the modifier fields of an order entry, which are separate members
 * there. A table of member pointers maps each slot number to its four fields, and reads and writes
 * both go through it. ModifierSlot is a copy, so changing one has no effect on the entry until
 * setModifierSlot() writes it back.
 */
#include "modifier_slots.h"

#include <array>

namespace tabivo {

namespace {

struct SlotMembers
{
    fields::Int OrderEntry::*id;
    fields::Text OrderEntry::*name;
    fields::Real OrderEntry::*cost;
    fields::Text OrderEntry::*name1;
};

// The ## operator pastes the number into the member names, so TABIVO_SLOT(3) points at mMod3ID,
// mMod3Name, mMod3Cost and mMod3Name1.
#define TABIVO_SLOT(n)                                                                                                \
    SlotMembers                                                                                                       \
    {                                                                                                                 \
        &OrderEntry::mMod##n##ID, &OrderEntry::mMod##n##Name, &OrderEntry::mMod##n##Cost, &OrderEntry::mMod##n##Name1 \
    }

// The order is the numbering: element 0 is slot 1. If kModifierSlots grows, add entries here too,
// or the new elements hold null member pointers.
const std::array<SlotMembers, OrderEntry::kModifierSlots> kSlots = {
    TABIVO_SLOT(1),  TABIVO_SLOT(2),  TABIVO_SLOT(3),  TABIVO_SLOT(4),  TABIVO_SLOT(5),
    TABIVO_SLOT(6),  TABIVO_SLOT(7),  TABIVO_SLOT(8),  TABIVO_SLOT(9),  TABIVO_SLOT(10),
    TABIVO_SLOT(11), TABIVO_SLOT(12), TABIVO_SLOT(13), TABIVO_SLOT(14), TABIVO_SLOT(15),
    TABIVO_SLOT(16), TABIVO_SLOT(17), TABIVO_SLOT(18), TABIVO_SLOT(19), TABIVO_SLOT(20),
};

#undef TABIVO_SLOT

bool inRange(int n)
{
    return n >= 1 && n <= OrderEntry::kModifierSlots;
}

} // namespace

ModifierSlot modifierSlot(const OrderEntry &entry, int n)
{
    // Callers may step one past the end: removeModifierSlot() reads slot 21 to empty slot 20.
    if (!inRange(n))
        return {};
    const SlotMembers &m = kSlots[n - 1];
    return {entry.*m.id, entry.*m.name, entry.*m.cost, entry.*m.name1};
}

void setModifierSlot(OrderEntry &entry, int n, const ModifierSlot &slot)
{
    if (!inRange(n))
        return;
    const SlotMembers &m = kSlots[n - 1];
    entry.*m.id = slot.id;
    entry.*m.name = slot.name;
    entry.*m.cost = slot.cost;
    entry.*m.name1 = slot.name1;
}

std::optional<int> firstFreeSlot(const OrderEntry &entry)
{
    for (int n = 1; n <= OrderEntry::kModifierSlots; ++n) {
        // A gap is reused: with slots 1 and 3 occupied, the result is 2.
        if (!modifierSlot(entry, n).occupied())
            return n;
    }
    return std::nullopt;
}

} // namespace tabivo
