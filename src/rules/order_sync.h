// How the order pushes of the POS server change the current orders and the order this device
// works on. Pure functions over the lists they are given; the store's handlers apply them to its
// fields inside one action.
#pragma once

#include "json_dom.h"
#include "order_entry.h"
#include "order_master.h"

#include <QList>
#include <QString>

#include <optional>

namespace tabivo::ordersync {

// The order this device works on: its header (none until first set), the lines the POS server
// holds, the cart, and the table being served.
struct CurrentOrder
{
    std::optional<OrderMaster> &master;
    QList<OrderEntry> &entries;
    QList<OrderEntry> &cart;
    std::optional<qint64> &selectTableId;
    // A kiosk stands at its table: an order moved away from it is no longer its order.
    bool fixedTable = false;
};

// Argument `index` of a push, or nothing when the push has fewer arguments.
std::optional<json::Element> argumentAt(const json::DomArray &args, size_t index);

// Records of a pushed list (null or an array; null elements skipped). A record that fails to read
// is skipped after the console line `errorLine` + " " + the error's text (the text alone when
// `errorLine` is empty). A value that is neither
// null nor an array throws.
QList<OrderMaster> readHeaders(std::optional<json::Element> list, const QString &errorLine);
QList<OrderEntry> readEntries(std::optional<json::Element> list, const QString &errorLine);

// The order list arrived: the current order follows its header in the list (found by id, or, for
// an order not yet known to the POS server, by the table being served), keeping a count entered
// on this device, and the cart lines take its id.
void followOrderList(CurrentOrder current, const QList<OrderMaster> &masters, const QList<OrderEntry> &entries);

// Cart lines take the current order's id once it has one (console line for each push that does).
void stampCart(QList<OrderEntry> &cart, const std::optional<OrderMaster> &master);

// "orderListUpdateById" with a null header: the order and its entries leave the lists. True when
// the order was in the list.
bool removeOrder(QList<OrderMaster> &masters, QList<OrderEntry> &entries, qint64 orderId);

// A pushed header replaces the one with its id, at the end of the list.
void upsertHeader(QList<OrderMaster> &masters, const OrderMaster &pushed);

// Pushed entries replace every entry with the same "orderEntryId", at the end of the list.
void upsertEntries(QList<OrderEntry> &entries, const QList<OrderEntry> &pushed);

// The pushed order is the one this device works on: follow a table move, keep the count entered
// here, take its header and pushed lines, stamp the cart. An order this device opened and has
// no id for yet takes the pushed order of its table as the order list would (its entries from
// `allEntries`, the entry list after the push).
void followPushedOrder(CurrentOrder current, OrderMaster pushed, const QList<OrderEntry> &pushedEntries,
                       const QList<OrderEntry> &allEntries);

} // namespace tabivo::ordersync
