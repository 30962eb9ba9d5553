// The 20 modifier slots of an order entry, addressed by number. A slot holds a menu modifier
// (its id, name, price and second-language name) or a free-text note (id -1).
#pragma once

#include "order_entry.h"

#include <optional>

namespace tabivo {

struct ModifierSlot
{
    fields::Int id;
    fields::Text name;
    fields::Real cost;
    fields::Text name1;

    // Occupied: an id and a name that is not empty. Anything else counts as free.
    bool occupied() const { return id.has_value() && !name.isEmpty(); }
};

// Slot `n` (1 to 20) of `entry`; any other number reads as an all-empty slot.
ModifierSlot modifierSlot(const OrderEntry &entry, int n);

// Writes all four fields of slot `n` (1 to 20); other numbers are ignored.
void setModifierSlot(OrderEntry &entry, int n, const ModifierSlot &slot);

// The first free slot, or nothing when all 20 are occupied.
std::optional<int> firstFreeSlot(const OrderEntry &entry);

} // namespace tabivo
