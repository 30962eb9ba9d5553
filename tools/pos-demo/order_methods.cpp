// Orders: sending (a new order or more lines for an open one), serving entries, and the
// delivery checkout that settles an order.
#include "order_codec.h"
#include "pos_methods.h"
#include "record_fields.h"

#include <algorithm>

namespace tabivo::posdemo {
namespace {

// The codec's reasons don't say which argument was read, so they are rethrown with its position,
// for example "argument 1 (order header): not JSON: ...".
json::Value readHeaderArg(const MethodArgs &args, std::size_t index)
{
    try {
        return readOrderHeader(args.text(index, "order header"));
    } catch (const MethodError &error) {
        args.fail("argument " + std::to_string(index + 1) + " (order header): " + error.what());
    }
}

json::Array readEntriesArg(const MethodArgs &args, std::size_t index)
{
    try {
        return readOrderEntries(args.text(index, "order entries"));
    } catch (const MethodError &error) {
        args.fail("argument " + std::to_string(index + 1) + " (order entries): " + error.what());
    }
}

} // namespace

void PosMethods::addOrderMethods()
{
    add("sendOrder", [this](const QString &, const MethodArgs &args) { return sendOrder(args); });
    add("setServeOrder", [this](const QString &, const MethodArgs &args) { return setServeOrder(args); });
    add("deliveryCheckOut", [this](const QString &, const MethodArgs &args) { return deliveryCheckOut(args); });
}

// Does the refusing for a send and changes nothing, so it serves both the dry check and the real
// send. It returns the parsed order to spare sendOrder() a second reading.
PosMethods::CheckedOrder PosMethods::checkOrder(const MethodArgs &args)
{
    args.expectCount(2);
    CheckedOrder order{readHeaderArg(args, 0), readEntriesArg(args, 1)};
    if (order.entries.empty())
        args.fail("the order has no lines");
    const std::int64_t tableId = intField(order.header, "tableId", -1);
    // The take-away id is exempt from the table lookup; any other id must name a known table.
    if (tableId != takeAwayTableId)
        existingTable(args, tableId);
    const std::int64_t orderId = intField(order.header, "orderId", 0);
    // A positive id means more lines for an open order; 0 or less asks for a new one.
    if (orderId > 0) {
        const json::Value *open = m_state.order(orderId);
        if (!open)
            args.fail("order " + std::to_string(orderId) + " is not open");
        if (intField(*open, "tableId", -1) != tableId)
            args.fail("order " + std::to_string(orderId) + " belongs to another table");
    }
    return order;
}

void PosMethods::checkSendOrder(const json::Array &args)
{
    checkOrder(MethodArgs(args));
}

json::Value PosMethods::sendOrder(const MethodArgs &args)
{
    // The checks come before the first change, so a refused send leaves the orders and tables as
    // they were.
    CheckedOrder checked = checkOrder(args);
    // Both ids are read now because a new order's header is moved away below.
    const std::int64_t tableId = intField(checked.header, "tableId", -1);
    std::int64_t orderId = intField(checked.header, "orderId", 0);
    if (orderId > 0)
        addToOrder(*m_state.order(orderId), checked.header);
    else
        orderId = createOrder(std::move(checked.header));
    addEntries(orderId, std::move(checked.entries));
    // Fetched by id only here, since a new order is not in the state until createOrder() has run.
    json::Value &order = *m_state.order(orderId);
    // Totals follow the new entries, and the pushes come last so that devices receive the finished
    // order.
    m_state.updateTotals(order);
    const bool tablesChanged = openTableFor(tableId, order);
    pushOrder(orderId);
    if (tablesChanged)
        pushTables();
    return orderId;
}

// A later send carries the device's view of the header; the POS takes what the device edits.
std::int64_t PosMethods::addToOrder(json::Value &header, const json::Value &sent)
{
    for (const char *key : {"customerCount", "tableTag", "lastEditTime", "lastEditEmployeeId"}) {
        // A missing or null key keeps the stored value: a sent customerCount of null leaves a
        // count of 4 alone.
        if (const json::Value *value = field(sent, key); value && !value->isNull())
            setField(header, key, *value);
    }
    return intField(header, "orderId", 0);
}

std::int64_t PosMethods::createOrder(json::Value header)
{
    // Id, number and status are the POS's to set, so whatever the client sent for them is
    // overwritten; an opening time it sent is kept.
    const std::int64_t orderId = m_state.takeOrderId();
    setField(header, "orderId", orderId);
    setField(header, "orderNumber", m_state.takeOrderNumber());
    setField(header, "orderStatus", 0);
    if (!hasTime(header, "openOrderTime"))
        setField(header, "openOrderTime", nowText());
    m_state.addOrder(std::move(header));
    return orderId;
}

void PosMethods::addEntries(std::int64_t orderId, json::Array entries)
{
    const std::string now = nowText();
    for (json::Value &entry : entries) {
        setField(entry, "orderEntryId", m_state.takeEntryId());
        setField(entry, "orderId", orderId);
        if (!hasTime(entry, "openOrderTime"))
            setField(entry, "openOrderTime", now);
        m_state.addEntry(std::move(entry));
    }
}

// Sending to a table opens it, and its count comes from the order when it has none yet.
bool PosMethods::openTableFor(std::int64_t tableId, const json::Value &header)
{
    json::Value *table = m_state.table(tableId);
    if (!table)
        return false;
    // The old status is read before openTable() is given the table, or the change could go
    // unnoticed and not be pushed.
    bool changed = intField(*table, "status", 0) != 1;
    m_state.openTable(*table);
    const std::int64_t count = intField(header, "customerCount", 0);
    // reserved1 holds the customer count as text. An order for 4 fills an empty field with "4" but
    // leaves an existing "2".
    if (count > 0 && textField(*table, "reserved1").empty()) {
        setField(*table, "reserved1", std::to_string(count));
        changed = true;
    }
    return changed;
}

json::Value PosMethods::setServeOrder(const MethodArgs &args)
{
    args.expectCount(2);
    const json::Array chosen = readEntriesArg(args, 0);
    const bool served = args.truth(1, "served");
    // Works in two passes: the ids are resolved first, so one unknown entry refuses the call
    // before any entry is marked.
    std::vector<json::Value *> entries;
    for (const json::Value &sent : chosen) {
        const std::int64_t entryId = intField(sent, "orderEntryId", 0);
        json::Value *entry = m_state.entry(entryId);
        if (!entry)
            args.fail("no open order entry " + std::to_string(entryId));
        entries.push_back(entry);
    }
    std::vector<std::int64_t> orderIds;
    for (json::Value *entry : entries) {
        setField(*entry, "isServed", served);
        // Taking back a serving also clears its time to null.
        setField(*entry, "servedTime", served ? json::Value(nowText()) : json::Value());
        const std::int64_t orderId = intField(*entry, "orderId", 0);
        // Keeps each order once: entries of orders 5, 5 and 7 lead to two pushes, not three.
        if (std::find(orderIds.begin(), orderIds.end(), orderId) == orderIds.end())
            orderIds.push_back(orderId);
    }
    for (const std::int64_t orderId : orderIds)
        pushOrder(orderId);
    return json::Value();
}

json::Value PosMethods::deliveryCheckOut(const MethodArgs &args)
{
    args.expectCount(3);
    const std::int64_t orderId = args.integer(0, "order id");
    const std::int64_t tableId = args.integer(1, "table id");
    // Read only for its check: a missing or non-text company is refused, and the value is not used
    // further.
    args.text(2, "delivery company");
    const json::Value *order = m_state.order(orderId);
    if (!order)
        args.fail("order " + std::to_string(orderId) + " is not open");
    if (intField(*order, "tableId", -1) != tableId)
        args.fail("order " + std::to_string(orderId) + " belongs to another table");
    m_state.removeOrder(orderId);
    pushOrderGone(orderId);
    json::Value *table = m_state.table(tableId);
    // Runs after removeOrder(), so the settled order no longer counts; a table with another open
    // order stays open.
    if (table && m_state.openOrderIdsOfTable(tableId).empty()) {
        m_state.closeTable(*table);
        pushTables();
    }
    return json::Value();
}

} // namespace tabivo::posdemo
