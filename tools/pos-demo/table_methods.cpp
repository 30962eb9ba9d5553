// Table operations: open, move an order to another table, customer count, and the counter's
// settlement that the control interface triggers.
#include "pos_methods.h"

#include "record_fields.h"

namespace tabivo::posdemo {

void PosMethods::addTableMethods()
{
    add("openTable", [this](const QString &, const MethodArgs &args) {
        args.expectCount(2);
        json::Value &table = existingTable(args, args.integer(0, "table id"));
        args.truth(1, "open");
        m_state.openTable(table);
        pushTables();
        return json::Value();
    });
    add("moveTable", [this](const QString &, const MethodArgs &args) { return moveTable(args); });
    add("setCustomerCount", [this](const QString &, const MethodArgs &args) { return setCustomerCount(args); });
}

// Both tables and the order list are checked before anything is changed, so a refused call leaves
// tables and orders as they were.
json::Value PosMethods::moveTable(const MethodArgs &args)
{
    args.expectCount(2);
    const std::int64_t sourceId = args.integer(0, "source table id");
    const std::int64_t targetId = args.integer(1, "target table id");
    json::Value &source = existingTable(args, sourceId);
    json::Value &target = existingTable(args, targetId);
    if (sourceId == targetId)
        args.fail("source and target are the same table");
    // Read before either table changes; the loop at the end moves exactly these orders.
    const auto orderIds = m_state.openOrderIdsOfTable(sourceId);
    // Open orders alone are enough to allow a move: with status 0 and one order it goes ahead,
    // with status 0 and none it fails. A missing status counts as 0.
    if (orderIds.empty() && intField(source, "status", 0) != 1)
        args.fail("table " + std::to_string(sourceId) + " is not open");
    // Must be read before the target is opened. A target that was already open keeps its own
    // customer count, while a free one takes over the source's.
    const bool targetFree = intField(target, "status", 0) != 1;
    m_state.openTable(target);
    if (targetFree) {
        const json::Value *count = field(source, "reserved1");
        setField(target, "reserved1", count ? *count : json::Value());
    }
    m_state.closeTable(source);
    for (const std::int64_t orderId : orderIds) {
        setField(*m_state.order(orderId), "tableId", targetId);
        pushOrder(orderId);
    }
    pushTables();
    return json::Value();
}

json::Value PosMethods::setCustomerCount(const MethodArgs &args)
{
    args.expectCount(2);
    const std::int64_t tableId = args.integer(0, "table id");
    json::Value &table = existingTable(args, tableId);
    const std::int64_t count = args.integer(1, "customer count");
    if (count < 0)
        args.fail("customer count must not be negative");
    // The table keeps the count as text and its orders keep it as a number: 4 is stored as "4"
    // here and as 4 in each open order's customerCount.
    setField(table, "reserved1", std::to_string(count));
    for (const std::int64_t orderId : m_state.openOrderIdsOfTable(tableId)) {
        setField(*m_state.order(orderId), "customerCount", count);
        pushOrder(orderId);
    }
    pushTables();
    return json::Value();
}

void PosMethods::settleTableAtCounter(std::int64_t tableId)
{
    // The id list is fetched once, before the first removal.
    for (const std::int64_t orderId : m_state.openOrderIdsOfTable(tableId)) {
        m_state.removeOrder(orderId);
        pushOrderGone(orderId);
    }
    // Orders go first, so an id without a table still has its orders removed and announced, but no
    // table update is sent.
    json::Value *table = m_state.table(tableId);
    if (!table)
        return;
    m_state.closeTable(*table);
    m_hub.sendAll(QStringLiteral("updateTable"), argList(*table));
    pushTables();
}

} // namespace tabivo::posdemo
