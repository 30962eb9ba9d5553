// The service features' rules that need no store: the menu group marks, the arguments of the
// service requests, and how a "lastOrder" push reads.
#pragma once

#include "json_dom.h"
#include "json_value.h"
#include "order_entry.h"

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

namespace tabivo::util {

// The group's "reserved1" mark is exactly "kitchenGroup" (closes at last order).
bool isKitchenGroup(const std::optional<QString> &mark);
// The group's "reserved1" mark is exactly "banItem" (an alcohol group).
bool isBanGroup(const std::optional<QString> &mark);

} // namespace tabivo::util

namespace tabivo::service {

// "setServeOrder": the JSON text of the entries' map forms, in the given order, and the flag.
json::Array serveOrderArguments(const QList<OrderEntry> &entries, bool isServed);

// "banItemGroup": the table and "banTable" to ban, or the table and null to lift the ban.
json::Array banItemGroupArguments(qint64 tableId, bool ban);

struct LastOrderCall
{
    bool on = false;
    qint64 delayMinutes = 0;
};

// Nothing when the push carries no first argument (or a null one); throws std::runtime_error
// when the first argument is not a truth value. A delay that is missing or not an integer is
// the default one.
std::optional<LastOrderCall> readLastOrder(const json::DomArray &args);

// The kiosk's notice of an announced last order.
QString lastOrderMessage(qint64 delayMinutes);

// The closing delay as a timer interval, kept within what a timer can wait (about 24 days);
// a negative delay closes at once.
std::chrono::milliseconds closingInterval(qint64 delayMinutes);

} // namespace tabivo::service
