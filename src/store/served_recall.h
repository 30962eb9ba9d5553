// Recall of an order served on this device: its entries that are still served wait again, by the
// same hub method as a single entry's serve toggle. Also where the store tells the memory of
// served orders what it served or made wait again.
#pragma once

#include "order_entry.h"
#include "order_master.h"
#include "served_orders.h"

#include <QCoroTask>
#include <QList>
#include <QString>

class Vantro15Store;

namespace tabivo {

// What a recall can do now, read from the kitchen's lists.
struct RecallPlan
{
    QList<OrderEntry> toRecall; // still served, each once in the kitchen's entries
    int alreadyWaiting = 0; // made to wait again meanwhile, here or on another device
    int missing = 0; // no longer among the kitchen's entries
    bool orderGone = false; // the POS server no longer holds the order
};

RecallPlan planRecall(const ServedOrder &order, const QList<OrderEntry> &kitchenDetails,
                      const QList<OrderMaster> &orderMasters);

// What the cook is told after a recall that went out, or that had nothing to send.
QString recallMessage(const ServedOrder &order, const RecallPlan &plan);

// The store marked `entries` served (or waiting again, `isServed` false) on this device.
void noteServedHere(Vantro15Store &store, const QList<OrderEntry> &entries, bool isServed);

// Recalls the order: yields the message for the cook, or an empty text when the link was down
// and the store has told so already (the record stays, for a later try). A recall of an order
// whose recall is under way sends nothing.
QCoro::Task<QString> recallServedOrder(Vantro15Store &store, qint64 orderId);

} // namespace tabivo
