// The total cost of a cart line's modifiers and notes for its quantity.
#pragma once

#include "order_entry.h"

namespace tabivo::util {

// Sum of Cost x quantity over the slots that have a cost; the slot's name plays no part, so a
// priced note with an empty text still counts. A line without a quantity counts as quantity 0.
double sumModifiers(const OrderEntry &entry);

} // namespace tabivo::util
