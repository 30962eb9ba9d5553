// An order header: one per order on the POS server, with its table, customer count, totals and
// the POS server's own bookkeeping (discounts, surcharges, settling), which the client carries
// unchanged. Read from the hub, built locally, written back in the map form.
#pragma once

#include "order_master_fields.h"
#include "record_macros.h"

namespace tabivo {

struct OrderMaster
{
    TABIVO_ORDER_MASTER_FIELDS(TABIVO_MEMBER, TABIVO_NO_MEMBER)

    TABIVO_RECORD_FUNCTIONS(OrderMaster)
    TABIVO_MAP_FUNCTIONS(OrderMaster)

    // The header of an order the POS server does not know yet: id 0, no table (-1), the device's
    // store and POS numbers, zero totals, every other field empty.
    static OrderMaster blank();
};

} // namespace tabivo
