// The kitchen's lists and how the order pushes update them: which entries and orders are the
// kitchen's, whether its work changed since the last push, the kitchen's own marks carried
// across (an order's checked mark "isPrinted", an entry's seen mark "isMenuItemServer"), and the
// notification that makes a cook look up. Pure functions over plain lists; the store applies
// the result to its fields.
#pragma once

#include "kitchen_filter.h"
#include "order_entry.h"
#include "order_master.h"
#include "table_master.h"

#include <QList>

#include <optional>

namespace tabivo::kitchen {

struct KitchenLists
{
    QList<OrderMaster> orders;
    QList<OrderEntry> details;
};

// What an update read besides the kitchen lists themselves.
struct UpdateContext
{
    const KitchenFilter &filter;
    const QList<OrderMaster> &orderMasters; // the store's order list, as the push left it
    const QList<TableMaster> &tableMasters; // for table names
    bool assignAllTable;
    bool soundPending; // `activeNewOrderSound` as the update found it
};

// A local notification for the kitchen: its title and body.
struct Notice
{
    QString title;
    QString body;
};

// What the store announces after an update.
struct Announcement
{
    std::optional<bool> changed; // the comparison's result, when the lists were compared
    bool sound = false; // a change was found that had to be announced
    std::optional<Notice> notification;
};

// From the whole order list (after an "orderList" push).
Announcement fullUpdate(KitchenLists &lists, const QList<OrderEntry> &orderEntries, const UpdateContext &context);

// From one pushed order and its pushed entries (after an "orderListUpdateById" push).
Announcement updateById(KitchenLists &lists, OrderMaster pushed, const QList<OrderEntry> &pushedEntries,
                        const UpdateContext &context);

// The order with that id, and its entries, leave the kitchen lists.
void removeById(KitchenLists &lists, const fields::Int &orderId);

} // namespace tabivo::kitchen
