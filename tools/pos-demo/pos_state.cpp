/*
 * Holds the restaurant's records in memory and finds, changes and totals them by integer
 * identifier. Construction fills in missing times and moves the counters past the identifiers
 * already in the lists; continueFrom can then raise them further. The lookups return pointers into
 * the lists, so a setField on the result changes the state itself, while entriesOf returns copies.
 */
#include "pos_state.h"

#include "record_fields.h"

#include <algorithm>
#include <cmath>

namespace tabivo::posdemo {
namespace {

constexpr double taxRatePercent = 10.0;

// The first match wins. A record without an integer under the key gives an empty optional, which
// equals no id, so it is skipped.
json::Value *findById(json::Array &records, std::string_view key, std::int64_t id)
{
    for (json::Value &record : records) {
        if (intField(record, key) == id)
            return &record;
    }
    return nullptr;
}

std::int64_t maxId(const json::Array &records, std::string_view key)
{
    // Starting at 0 lets an empty list give 0, so the + 1 in continueIdentifiers cannot lift a
    // counter above its initial value.
    std::int64_t highest = 0;
    for (const json::Value &record : records)
        highest = std::max(highest, intField(record, key, 0));
    return highest;
}

} // namespace

double roundCents(double amount)
{
    return std::round(amount * 100.0) / 100.0;
}

double includedTax(double amount)
{
    // With 10 percent inside the price, 11.00 contains 11.00 - 11.00 / 1.1 = 1.00 of tax, and
    // 10.00 contains 0.91.
    return roundCents(amount - amount / (1.0 + taxRatePercent / 100.0));
}

PosState::PosState(RestaurantData data) : m_data(std::move(data))
{
    stampOpenTables();
    continueIdentifiers();
}

void PosState::stampOpenTables()
{
    // Read once, so all records stamped in this pass share the same time.
    const std::string now = nowText();
    for (json::Value &table : m_data.tables) {
        if (intField(table, "status", 0) == 1 && !hasTime(table, "statusTime"))
            setField(table, "statusTime", now);
    }
    for (json::Value &header : m_data.orderHeaders) {
        if (!hasTime(header, "openOrderTime"))
            setField(header, "openOrderTime", now);
    }
}

void PosState::continueIdentifiers()
{
    // The initial value is a floor: a highest orderId of 1005 gives 1006, while no orders leaves
    // 1001.
    m_nextOrderId = std::max(m_nextOrderId, maxId(m_data.orderHeaders, "orderId") + 1);
    m_nextEntryId = std::max(m_nextEntryId, maxId(m_data.orderEntries, "orderEntryId") + 1);
    m_nextOrderNumber = std::max(m_nextOrderNumber, maxId(m_data.orderHeaders, "orderNumber") + 1);
}

void PosState::continueFrom(const Counters &saved)
{
    // Counters only move up here, so the zeros of a state saved without counters change nothing.
    m_nextOrderId = std::max(m_nextOrderId, saved.nextOrderId);
    m_nextEntryId = std::max(m_nextEntryId, saved.nextEntryId);
    m_nextOrderNumber = std::max(m_nextOrderNumber, saved.nextOrderNumber);
}

json::Value *PosState::table(std::int64_t tableId)
{
    return findById(m_data.tables, "tableMasterId", tableId);
}

json::Value *PosState::menuGroup(std::int64_t groupId)
{
    return findById(m_data.menuGroups, "menuGroupId", groupId);
}

json::Value *PosState::menuItem(std::int64_t itemId)
{
    return findById(m_data.menuItems, "menuItemId", itemId);
}

json::Value *PosState::order(std::int64_t orderId)
{
    return findById(m_data.orderHeaders, "orderId", orderId);
}

json::Value *PosState::entry(std::int64_t entryId)
{
    return findById(m_data.orderEntries, "orderEntryId", entryId);
}

json::Array PosState::entriesOf(std::int64_t orderId) const
{
    json::Array entries;
    for (const json::Value &entry : m_data.orderEntries) {
        if (intField(entry, "orderId") == orderId)
            entries.push_back(entry);
    }
    return entries;
}

std::vector<std::int64_t> PosState::openOrderIdsOfTable(std::int64_t tableId) const
{
    std::vector<std::int64_t> ids;
    for (const json::Value &header : m_data.orderHeaders) {
        if (intField(header, "tableId") == tableId)
            ids.push_back(intField(header, "orderId", 0));
    }
    return ids;
}

void PosState::openTable(json::Value &table)
{
    // Returning early keeps the statusTime of the first opening.
    if (intField(table, "status", 0) == 1)
        return;
    setField(table, "status", 1);
    setField(table, "statusTime", nowText());
}

void PosState::closeTable(json::Value &table)
{
    setField(table, "status", 0);
    setField(table, "statusTime", nowText());
    setField(table, "reserved1", nullptr);
    // This member holds the alcohol ban that banItemGroup sets, so a ban ends with the visit.
    setField(table, "reserved2", nullptr);
    setField(table, "callStaff", false);
    setField(table, "requestBill", false);
    setField(table, "exclusiveLock", nullptr);
}

void PosState::removeOrder(std::int64_t orderId)
{
    // Headers and entries both carry orderId, so one test clears both lists and no entry outlives
    // its order.
    auto sameOrder = [orderId](const json::Value &record) { return intField(record, "orderId") == orderId; };
    std::erase_if(m_data.orderHeaders, sameOrder);
    std::erase_if(m_data.orderEntries, sameOrder);
}

void PosState::updateTotals(json::Value &header) const
{
    double total = 0.0;
    for (const json::Value &entry : m_data.orderEntries) {
        if (intField(entry, "orderId") == intField(header, "orderId") && !boolField(entry, "isVoid"))
            total += realField(entry, "amount", 0.0);
    }
    // Rounded once after summing, and the tax is taken from the rounded total: entries of 4.50 and
    // 6.50 plus a void 3.00 give 11.00 and 1.00.
    total = roundCents(total);
    setField(header, "totalEntryAmount", total);
    setField(header, "totalEntryTax1Amount", includedTax(total));
}

} // namespace tabivo::posdemo
