#include "sum_modifiers.h"

#include "modifier_slots.h"

namespace tabivo::util {

double sumModifiers(const OrderEntry &entry)
{
    const double quantity = entry.mQuantity.value_or(0.0);
    double sum = 0.0;
    for (int n = 1; n <= OrderEntry::kModifierSlots; ++n) {
        if (const fields::Real cost = modifierSlot(entry, n).cost)
            sum += *cost * quantity;
    }
    return sum;
}

} // namespace tabivo::util
