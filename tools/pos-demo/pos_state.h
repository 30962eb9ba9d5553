// What the demo POS knows and changes: the restaurant's lists, the open orders with their
// entries, the identifiers it hands out and the kitchen-closed flag. No hub or transport here;
// PosMethods validates requests and turns each change into the pushes a POS sends.
#pragma once

#include "restaurant_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tabivo::posdemo {

inline constexpr std::int64_t takeAwayTableId = -100;

class PosState
{
public:
    explicit PosState(RestaurantData data);

    const RestaurantData &data() const { return m_data; }
    RestaurantData &data() { return m_data; }

    json::Value *table(std::int64_t tableId);
    json::Value *menuGroup(std::int64_t groupId);
    json::Value *menuItem(std::int64_t itemId);
    json::Value *order(std::int64_t orderId);
    json::Value *entry(std::int64_t entryId);

    json::Array entriesOf(std::int64_t orderId) const;
    std::vector<std::int64_t> openOrderIdsOfTable(std::int64_t tableId) const;

    // A table in use: status 1 since now (kept when it was already open).
    void openTable(json::Value &table);
    // Back to free: no status, count, calls, ban or lock.
    void closeTable(json::Value &table);

    // Stores a new order or entry; the caller has given them their identifiers.
    void addOrder(json::Value header) { m_data.orderHeaders.push_back(std::move(header)); }
    void addEntry(json::Value entry) { m_data.orderEntries.push_back(std::move(entry)); }
    // Settles an order: it and its entries leave the open lists.
    void removeOrder(std::int64_t orderId);
    // Recomputes the header's totals from its entries that are not void (tax included in prices).
    void updateTotals(json::Value &header) const;

    // The identifiers and order number the next new order and entry get.
    struct Counters
    {
        std::int64_t nextOrderId = 0;
        std::int64_t nextEntryId = 0;
        std::int64_t nextOrderNumber = 0;
    };
    Counters counters() const { return {m_nextOrderId, m_nextEntryId, m_nextOrderNumber}; }
    // Never hands out an identifier again after a restart, even one of an order settled since.
    void continueFrom(const Counters &saved);

    std::int64_t takeOrderId() { return m_nextOrderId++; }
    std::int64_t takeEntryId() { return m_nextEntryId++; }
    std::int64_t takeOrderNumber() { return m_nextOrderNumber++; }

    bool kitchenClosed() const { return m_kitchenClosed; }
    void setKitchenClosed(bool closed) { m_kitchenClosed = closed; }

private:
    void stampOpenTables();
    void continueIdentifiers();

    RestaurantData m_data;
    std::int64_t m_nextOrderId = 1001;
    std::int64_t m_nextEntryId = 5001;
    std::int64_t m_nextOrderNumber = 1;
    bool m_kitchenClosed = false;
};

// Tax contained in a tax-inclusive amount, rounded to cents.
double includedTax(double amount);
double roundCents(double amount);

} // namespace tabivo::posdemo
