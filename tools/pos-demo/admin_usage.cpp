/*
 * Holds the help text of the control interface as one fixed string, which a change to the routes
 * does not update by itself.
 */
#include "admin_api.h"

namespace tabivo::posdemo {

// Being static, it needs no DemoServer, so the text can be shown without starting one.
QString AdminApi::usage()
{
    // In this raw literal, quotes, line breaks and leading spaces are part of the text, so the
    // column alignment is exactly what the reader gets. A closing parenthesis directly followed by
    // a double quote would end the literal early; of the two parentheses at the very end, the
    // first still belongs to the text. Square brackets mark optional fields and a bar separates
    // alternatives, as in "lock":1|null.
    return QStringLiteral(R"(Control interface: HTTP on 127.0.0.1 (--admin-port), JSON bodies, JSON replies.
  GET  /admin                  this list
  GET  /admin/state            tables, menu groups, open orders, connections, reply mode
  GET  /admin/invocations      per connection, every method it invoked with its arguments, in order
  POST /admin/invocations/clear
  POST /admin/message          {"title":T,"message":M[,"connectionId":C]}  push "ReceiveMessage"
  POST /admin/menuItemUpdate   {"menuItemId":N,"set":{key:value,...}}  change an item, push "menuItemUpdate"
                               {"items":[...]}  push these objects as they are
  POST /admin/updateTable      {"tableId":N[,"set":{key:value,...}]}  change a table, push "updateTable"
  POST /admin/exclusiveLock    {"tableId":N,"lock":1|null}  lock a table (1 = at the counter), push it
  POST /admin/closeTable       {"tableId":N}  settle the table's orders at the counter and free it
  POST /admin/lastOrder        {"on":true,"minutes":20}  announce (or withdraw) last order to every device
  POST /admin/sendOrderReply   {"mode":"normal"|"delay"|"withhold"|"error"|"lostReply"[,"delayMs":N]}
                               how "sendOrder" is answered; a held order is taken when answered,
                               a lost reply's order is taken at once and only its answer held
  POST /admin/releaseOrders    take and answer every withheld order
  POST /admin/silent           {"on":true|false}  stop or resume keep-alive pings
  POST /admin/drop             cut every connection without a close message
  POST /admin/fault            {"mode":"none"|"noNegotiateAnswer"|"noUpgradeAnswer"|"noHandshakeAnswer"
                               |"closeAfterHandshake"}  leave new connections unanswered at that
                               step, or close each one right after its handshake
  POST /admin/push             {"method":M,"args":[...][,"connectionId":C]}  call any client method
  POST /admin/reset            start over from the loaded restaurant (connections stay))");
}

} // namespace tabivo::posdemo
