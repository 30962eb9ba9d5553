// A kitchen viewer's store with a small restaurant: tables 7 and 8, menu items 1 and 2 on
// printer 1 (followed) and item 6 on printer 6 (not followed), and orders pushed as the hub does.
#pragma once

#include "kitchen_fixtures.h"
#include "store_harness.h"

namespace tabivo::test {

class KitchenViewStore : public testsupport::StoreHarness
{
public:
    KitchenViewStore() : StoreHarness(testsupport::StoreOptions::unreachable())
    {
        push("menuItemList",
             QStringLiteral("[[%1,%2,%3]]").arg(menuItemJson(1, {1}), menuItemJson(2, {1}), menuItemJson(6, {6})));
        push("getTables", QStringLiteral("[[%1,%2]]").arg(tableJson(7, "T7"), tableJson(8, "T8")));
        store->setPrintSetting(0, true);
    }

    // A full order list: headers and entries as JSON object texts.
    void orderList(const QStringList &headers, const QStringList &entries)
    {
        push("orderList", QStringLiteral("[[%1],[%2]]").arg(headers.join(u','), entries.join(u',')));
    }
    // One order pushed again by id, as after a change on the POS.
    void orderById(qint64 orderId, const QString &header, const QStringList &entries)
    {
        push("orderListUpdateById", QStringLiteral("[%1,%2,[%3]]").arg(orderId).arg(header, entries.join(u',')));
    }

    // Keeps the records a test reads from JSON text alive.
    Dom dom;
};

// An entry with its opening time, served flag and quantity.
inline QString timedEntry(qint64 entryId, qint64 orderId, qint64 menuItemId, const QString &openTime,
                          bool served = false, double quantity = 1.0)
{
    return entryJson(entryId, orderId, menuItemId,
                     QStringLiteral(R"("openOrderTime":"%1","isServed":%2,"quantity":%3)")
                         .arg(openTime, served ? "true" : "false", QString::number(quantity, 'f', 1)));
}

} // namespace tabivo::test
