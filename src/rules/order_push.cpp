/*
 * Turns the arguments of a server push into changes to the order lists and the current order. Each
 * handler reads its arguments into local values first and changes the lists afterwards, then
 * brings the current order in line with them. applyOrderById() also reports through its outcome
 * what the caller still has to handle. An absent argument and a JSON null both count as no header,
 * which is different from a header that fails to read.
 */
#include "order_push.h"

#include "console.h"
#include "record_error.h"

namespace tabivo::ordersync {

namespace {

std::optional<qint64> orderIdOf(std::optional<json::Element> value)
{
    int64_t id = 0;
    // A missing argument, a null, a text or a fraction gives no id.
    if (!value || value->get_int64().get(id) != simdjson::SUCCESS)
        return std::nullopt;
    return id;
}

bool isAbsent(std::optional<json::Element> value)
{
    return !value || value->is_null();
}

// The pushed header, or nothing when it cannot be read.
std::optional<OrderMaster> readPushedHeader(json::Element value)
{
    // Only a RecordError is turned into an empty result; other exceptions pass to the caller.
    try {
        return OrderMaster::fromJson(value);
    } catch (const RecordError &error) {
        printLine(QStringLiteral("#####error listen_OrderRefreshById"));
        printLine(QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

} // namespace

void applyOrderList(const json::DomArray &args, OrderLists lists, CurrentOrder current)
{
    QList<OrderMaster> masters =
        readHeaders(argumentAt(args, 0), QStringLiteral("****** listen_getCurrentOrders Master ERROR"));
    QList<OrderEntry> entries =
        readEntries(argumentAt(args, 1), QStringLiteral("****** listen_getCurrentOrder Entry ERROR"));
    lists.masters = std::move(masters);
    lists.entries = std::move(entries);
    // This has to follow the two moves, because it works from the new lists.
    followOrderList(current, lists.masters, lists.entries);
}

void applyCurrentOrder(const json::DomArray &args, CurrentOrder current)
{
    printLine(QStringLiteral("begin process listen_getCurrentOrder"));
    OrderMaster header = OrderMaster::blank();
    // A null header leaves the blank one in place. An unreadable header throws here, before the
    // current order is touched.
    if (const auto value = argumentAt(args, 0); !isAbsent(value))
        header = OrderMaster::fromJson(*value);
    QList<OrderEntry> entries = readEntries(argumentAt(args, 1), QStringLiteral("****** listen_getCurrentOrder ERROR"));
    // A positive customer count already on the current order outlives the push: with 4 there and 2
    // in the pushed header, 4 is kept. A count of 0 or none lets the pushed value through.
    const fields::Int entered = current.master ? current.master->mCustomerCount : std::nullopt;
    if (entered && *entered > 0)
        header.mCustomerCount = entered;
    current.master = header;
    current.entries = std::move(entries);
    printLine(QStringLiteral("listen_getCurrentOrder.........Done"));
}

ByIdOutcome applyOrderById(const json::DomArray &args, OrderLists lists, CurrentOrder current,
                           const std::function<bool(qint64)> &dropFromKitchen)
{
    ByIdOutcome outcome;
    const std::optional<qint64> id = orderIdOf(argumentAt(args, 0));
    if (!id) {
        printLine(QStringLiteral("listen_OrderRefreshById.....finish"));
        outcome.done = true;
        return outcome;
    }
    // Every argument is read before any list changes, so a bad one leaves them all as they were.
    const auto header = argumentAt(args, 1);
    const bool gone = isAbsent(header);
    const std::optional<OrderMaster> pushed = gone ? std::nullopt : readPushedHeader(*header);
    QList<OrderEntry> pushedEntries = readEntries(argumentAt(args, 2), QString());
    if (gone) {
        // dropFromKitchen() is asked only when removeOrder() returns true. If either returns
        // false, the work goes on below with the blank header in outcome.pushed.
        if (removeOrder(lists.masters, lists.entries, *id) && dropFromKitchen(*id)) {
            outcome.done = true;
            return outcome;
        }
    } else if (pushed) {
        // An unreadable header leaves the list alone; the blank one stands in for the rest.
        outcome.pushed = *pushed;
        outcome.headerRead = true;
        upsertHeader(lists.masters, outcome.pushed);
        printLine(QStringLiteral("listen_OrderRefreshById.....order added"));
    }
    outcome.pushedEntries = std::move(pushedEntries);
    // The entries are merged before followPushedOrder() runs, since it is handed the updated list.
    upsertEntries(lists.entries, outcome.pushedEntries);
    followPushedOrder(current, outcome.pushed, outcome.pushedEntries, lists.entries);
    return outcome;
}

} // namespace tabivo::ordersync
