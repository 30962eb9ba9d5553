// The order pushes of the POS server applied to plain lists, with their console lines: the whole
// order list, the current order, and one order by id. The store's handlers call these inside one
// action and then refresh the table views and the kitchen's lists.
#pragma once

#include "order_sync.h"

#include <functional>

namespace tabivo::ordersync {

struct OrderLists
{
    QList<OrderMaster> &masters;
    QList<OrderEntry> &entries;
};

// "orderList": headers, entries. Both lists are replaced; the current order follows.
void applyOrderList(const json::DomArray &args, OrderLists lists, CurrentOrder current);

// "currentOrder": one header (or null), entries. Throws when the header cannot be read, so
// nothing changes.
void applyCurrentOrder(const json::DomArray &args, CurrentOrder current);

struct ByIdOutcome
{
    bool done = false; // nothing more to do: no id, or the kitchen already dropped the order
    bool headerRead = false; // a header came and read; else `pushed` is the blank stand-in
    OrderMaster pushed = OrderMaster::blank();
    QList<OrderEntry> pushedEntries;
};

// "orderListUpdateById": id, header or null, entries or null. `dropFromKitchen` removes a deleted
// order from the kitchen's lists and tells whether they held it.
ByIdOutcome applyOrderById(const json::DomArray &args, OrderLists lists, CurrentOrder current,
                           const std::function<bool(qint64)> &dropFromKitchen);

} // namespace tabivo::ordersync
