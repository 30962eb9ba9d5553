// An order entry: one ordered item of an order, with its price, quantity, up to 20 modifier or
// note slots (slot N under "modN..." keys), the print state of 13 kitchen printers and the two
// service flags ("isServed", and "isMenuItemServer", the kitchen's seen mark).
#pragma once

#include "order_entry_fields.h"
#include "record_macros.h"

namespace tabivo {

struct OrderEntry
{
    TABIVO_ORDER_ENTRY_FIELDS(TABIVO_MEMBER, TABIVO_NO_MEMBER)

    TABIVO_RECORD_FUNCTIONS(OrderEntry)
    TABIVO_MAP_FUNCTIONS(OrderEntry)

    // The map form without "isMenuItemServer" and "isServed": equal JSON texts of two compare maps
    // mean the entries differ at most in their service flags.
    json::Value toCompareMap() const;

    // An entry not yet sent: ids 0, the device's store and POS numbers, no discount or auto price
    // (-1), not served, zero amounts, every other field empty.
    static OrderEntry blank();

    static constexpr int kModifierSlots = 20;
};

} // namespace tabivo
