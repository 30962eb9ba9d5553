/*
 * Swells a loaded restaurant to benchmark size by copying its own records and overwriting ids,
 * names, prices and the links between them. The menu is built first, because generated order
 * entries pick their items from whatever menu is then in the data. Order ids run upward from 20000
 * and double as indexes when entry amounts are summed into header totals. The random generators
 * are seeded from the options, so the same input and options give the same prices and quantities.
 */
#include "large_data.h"

#include "noise_png.h"
#include "pos_state.h"
#include "record_fields.h"

#include <random>

namespace tabivo::posdemo {
namespace {

// Items share these pictures in turn, so the cost of making noise images is the same for 100 items
// or 10000.
constexpr int distinctPictures = 8;

std::vector<std::string> pictures(const LargeDataOptions &options)
{
    std::vector<std::string> result;
    for (int i = 0; i < distinctPictures; ++i)
        result.push_back(noisePng(options.pictureKb * 1024, options.seed + i).toBase64().toStdString());
    return result;
}

void makeMenu(RestaurantData &data, const LargeDataOptions &options)
{
    // Both lists are divisors in the modulo steps below, so without a sample of each the menu
    // stays as it was.
    if (data.menuItems.empty() || data.menuGroups.empty())
        return;
    const std::vector<std::string> images = pictures(options);
    const json::Array templates = data.menuItems;
    std::mt19937 random(options.seed);
    data.menuItems.clear();
    for (int i = 0; i < options.menuItems; ++i) {
        json::Value item = templates[std::size_t(i) % templates.size()];
        const json::Value &group = data.menuGroups[std::size_t(i) % data.menuGroups.size()];
        setField(item, "menuItemId", std::int64_t(10000 + i));
        setField(item, "menuGroupId", intField(group, "menuGroupId", 1));
        setField(item, "name", textField(item, "name") + " #" + std::to_string(i + 1));
        setField(item, "position", i);
        // Gives 5.00 to 44.99: a remainder of 1234 becomes 5.00 + 12.34 = 17.34.
        setField(item, "price", roundCents(5.0 + double(random() % 4000) / 100.0));
        setField(item, "outOfStock", false);
        setField(item, "largeMenuImage", images[std::size_t(i) % images.size()]);
        data.menuItems.push_back(std::move(item));
    }
}

json::Value makeEntry(const json::Value &pattern, const json::Value &item, std::int64_t orderId, std::int64_t entryId,
                      double quantity)
{
    json::Value entry = pattern;
    const double price = realField(item, "price", 10.0);
    const double amount = roundCents(price * quantity);
    setField(entry, "orderEntryId", entryId);
    setField(entry, "orderId", orderId);
    setField(entry, "menuItemId", intField(item, "menuItemId", 0));
    setField(entry, "menuItemName", textField(item, "name"));
    setField(entry, "menuItemPrice", price);
    setField(entry, "price", price);
    setField(entry, "quantity", quantity);
    setField(entry, "amount", amount);
    setField(entry, "menuItemAmount", amount);
    setField(entry, "menuTax1Amount", includedTax(amount));
    setField(entry, "isServed", false);
    return entry;
}

void makeOrders(RestaurantData &data, const LargeDataOptions &options)
{
    if (data.orderHeaders.empty() || data.orderEntries.empty() || data.tables.empty())
        return;
    const json::Value headerPattern = data.orderHeaders.front();
    const json::Value entryPattern = data.orderEntries.front();
    std::mt19937 random(options.seed);
    data.orderHeaders.clear();
    data.orderEntries.clear();
    for (int n = 0; n < options.openOrders; ++n) {
        json::Value header = headerPattern;
        const std::int64_t orderId = 20000 + n;
        // Orders go round the tables, so with 10 tables order 20012 lands on the third one and
        // shares it with 20002. The reference makes the status change below reach the stored
        // table.
        json::Value &table = data.tables[std::size_t(n) % data.tables.size()];
        setField(header, "orderId", orderId);
        setField(header, "orderNumber", std::int64_t(n + 1));
        setField(header, "tableId", intField(table, "tableMasterId", 1));
        setField(table, "status", 1);
        data.orderHeaders.push_back(std::move(header));
    }
    for (int e = 0; e < options.orderEntries; ++e) {
        // Deals entries out in turn: with 3 open orders, entry 7 goes to 20000 + 7 % 3 = 20001.
        const std::int64_t orderId = 20000 + e % std::max(1, options.openOrders);
        const json::Value &item = data.menuItems[random() % data.menuItems.size()];
        data.orderEntries.push_back(makeEntry(entryPattern, item, orderId, 100000 + e, double(1 + random() % 3)));
    }
    // One slot per header, found as order id minus 20000; this holds because the headers were
    // added in id order without gaps.
    std::vector<double> totals(data.orderHeaders.size(), 0.0);
    for (const json::Value &entry : data.orderEntries)
        totals[std::size_t(intField(entry, "orderId", 20000) - 20000)] += realField(entry, "amount", 0.0);
    for (std::size_t n = 0; n < totals.size(); ++n) {
        setField(data.orderHeaders[n], "totalEntryAmount", roundCents(totals[n]));
        // The tax is worked out from the rounded total, not summed from the entries' own tax
        // amounts.
        setField(data.orderHeaders[n], "totalEntryTax1Amount", includedTax(roundCents(totals[n])));
    }
}

} // namespace

void applyLargeData(RestaurantData &data, const LargeDataOptions &options)
{
    if (options.menuItems > 0)
        makeMenu(data, options);
    if (options.openOrders > 0)
        makeOrders(data, options);
}

} // namespace tabivo::posdemo
