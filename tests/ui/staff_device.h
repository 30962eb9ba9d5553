// A staff device for the demo-server UI tests: a hub link of its own to the demo POS server, opened
// for one request and closed again. It stands beside the client under test, whose store holds the
// process's one store connection, and sends what a staff device's store sends.
#pragma once

#include "hub_connection.h"
#include "order_send.h"
#include "service_rules.h"

#include <QCoroTask>
#include <QDateTime>
#include <QUrl>

namespace tabivo::demo {

namespace detail {

inline json::Value invokeAsStaff(quint16 port, const QString &method, json::Array arguments)
{
    signalr::HubConnection staff(QUrl(QStringLiteral("http://127.0.0.1:%1/core/vantro").arg(port)));
    QCoro::waitFor(staff.start());
    const json::Value reply = QCoro::waitFor(staff.invoke(method, std::move(arguments)));
    QCoro::waitFor(staff.stop());
    return reply;
}

} // namespace detail

// Sends an order of `lineCount` lines, each two of `menuItem`, for `tableId`; returns the order id
// the server gave it, or -1.
inline qint64 sendOrderAsStaff(quint16 port, const MenuItem &menuItem, qint64 tableId, const QList<TableMaster> &tables,
                               int lineCount = 1)
{
    OrderMaster header = OrderMaster::blank();
    header.mTableID = tableId;
    OrderEntry line = OrderEntry::blank();
    line.mMenuItemID = menuItem.mMenuItemID;
    line.mMenuItemName = menuItem.mName;
    line.mMenuItemPrice = menuItem.mPrice;
    line.mQuantity = 2.0;
    line.mOpenOrderTime = QDateTime::currentDateTime();
    QList<OrderEntry> cart(lineCount, line);
    const sending::Payload payload =
        sending::prepareSend(header, cart, {false, 2, 0.0, 0.0, tableId, tables, QDateTime::currentDateTime()});
    const json::Value reply =
        detail::invokeAsStaff(port, QStringLiteral("sendOrder"), {payload.headerText, payload.linesText});
    return reply.isInt() ? reply.toInt() : -1;
}

// Serves `entries` (or makes them wait again) with the request a store sends for it.
inline void serveAsStaff(quint16 port, const QList<OrderEntry> &entries, bool isServed = true)
{
    detail::invokeAsStaff(port, QStringLiteral("setServeOrder"), service::serveOrderArguments(entries, isServed));
}

} // namespace tabivo::demo
