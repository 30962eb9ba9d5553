// What a send of the cart carries: the completed order header and the cart lines, as the two JSON
// texts of "sendOrder", and which cart lines a successful send takes out of the cart.
#pragma once

#include "menu_item.h"
#include "order_entry.h"
#include "order_master.h"
#include "table_master.h"

#include <QDateTime>
#include <QList>

#include <optional>
#include <string>

namespace tabivo::sending {

enum class SendOutcome { completed, failed, timedOut };

struct SendContext
{
    bool kiosk; // kiosks send employee id 0
    fields::Int staffId; // the signed-in staff member
    double totalAmount; // sent lines and cart together
    double totalTaxAmount;
    std::optional<qint64> selectTableId;
    const QList<TableMaster> &tables; // for a customer count the header lacks
    QDateTime now;
};

struct Payload
{
    std::string headerText;
    std::string linesText;
    QList<OrderEntry> sentLines; // the cart lines as sent
};

// Completes `header` and stamps the employee ids on the cart lines (both change), then writes them.
Payload prepareSend(OrderMaster &header, QList<OrderEntry> &cart, const SendContext &context);

// The same cart line, however it was rewritten since: the same item, entered into the cart at the
// same time (no later edit changes either).
bool sameOrigin(const OrderEntry &a, const OrderEntry &b);

// After the POS server took a send: each sent line leaves the cart. A line is recognised by its
// item and the time it entered the cart, which no later edit changes; when it has grown since
// (the same item added again), only the added quantity stays. Lines added since stay as they are.
void removeSentLines(QList<OrderEntry> &cart, const QList<OrderEntry> &sentLines, const QList<MenuItem> &menuItems);

} // namespace tabivo::sending
