// A full kitchen update against reading the push it follows: an "orderList" push of 200 orders
// with 2,000 kitchen entries, in which one entry's quantity changed since the last push. Prints
// the best time of each over several rounds and the ratio; goal: the update costs less than
// reading the push (ratio below 1).
#include "console.h"
#include "json_value.h"
#include "kitchen_update.h"
#include "menu_item.h"
#include "order_entry.h"
#include "order_master.h"
#include "table_master.h"

#include "thread_clock.h"

#include <QList>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace tabivo;

namespace {

constexpr int kOrders = 200;
// Ten entries for each order, since 2,000 / 200 = 10.
constexpr int kEntries = 2000;
constexpr int kMenuItems = 100;

using benchsupport::milliseconds;

// Spreads entries round-robin: index 0, 200, 400 and so on belong to order 1. As 200 is a multiple
// of 100, the ten entries of an order also share one menu item and differ in ID and second name.
OrderEntry entry(int index, double quantity)
{
    OrderEntry e = OrderEntry::blank();
    e.mOrderEntryID = 10000 + index;
    e.mOrderID = 1 + index % kOrders;
    e.mMenuItemID = 1 + index % kMenuItems;
    e.mMenuItemName = QStringLiteral("Menu item %1").arg(1 + index % kMenuItems);
    e.mMenuItemName1 = QStringLiteral("Second name %1").arg(index);
    e.mQuantity = quantity;
    e.mMod1ID = 5;
    e.mMod1Name = QStringLiteral("No onion");
    e.mNote = QStringLiteral("table note");
    const QDateTime time(QDate(2026, 12, 15), QTime(11, index % 60));
    e.mOpenOrderTime = time;
    e.mLastEditTime = time;
    e.mServedTime = defaultDateTime();
    return OrderEntry::fromJson(e.toMap()); // as read from a push: every date-time set
}

// The "orderList" arguments as the POS server sends them.
std::string pushText(const QList<OrderMaster> &headers, const QList<OrderEntry> &entries)
{
    json::Array h, e;
    for (const OrderMaster &header : headers)
        h.push_back(header.toMap());
    for (const OrderEntry &line : entries)
        e.push_back(line.toMap());
    // Headers first, entries second: readPush() picks them by position.
    return json::write(json::Value(json::Array{std::move(h), std::move(e)}));
}

// Does the whole reading side of the comparison: parses the text, then builds a record from every
// header and entry. The returned count, 200 + 2,000 = 2,200 here, gives the caller a result to
// use.
qsizetype readPush(simdjson::dom::parser &parser, const simdjson::padded_string &text)
{
    json::Element root;
    if (parser.parse(text).get(root) != simdjson::SUCCESS)
        std::exit(1);
    // The unchecked accessors below rely on the layout pushText() writes. These arrays are views
    // into the parser's document, valid until its next parse.
    const json::DomArray arguments = root.get_array().value_unsafe();
    const json::DomArray headerArray = arguments.at(0).get_array().value_unsafe();
    const json::DomArray entryArray = arguments.at(1).get_array().value_unsafe();
    QList<OrderMaster> headers;
    QList<OrderEntry> entries;
    for (json::Element element : headerArray)
        headers.append(OrderMaster::fromJson(element));
    for (json::Element element : entryArray)
        entries.append(OrderEntry::fromJson(element));
    return headers.size() + entries.size();
}

} // namespace

int main()
{
    setConsoleSink([](const QString &) {}); // the update's console lines are not what is measured
    QList<MenuItem> menu;
    for (int i = 1; i <= kMenuItems; ++i) {
        MenuItem item;
        item.mMenuItemID = i;
        item.mPrinter1 = true;
        menu.append(item);
    }
    QList<TableMaster> tables;
    QList<OrderMaster> headers;
    for (int i = 1; i <= kOrders; ++i) {
        TableMaster table;
        table.mTableMasterID = i;
        table.mName = QStringLiteral("T%1").arg(i);
        tables.append(table);
        OrderMaster header = OrderMaster::blank();
        header.mOrderID = i;
        header.mTableID = i;
        headers.append(OrderMaster::fromJson(header.toMap()));
    }
    QList<OrderEntry> before, after;
    for (int i = 0; i < kEntries; ++i) {
        before.append(entry(i, 1.0));
        // Only index 1000 differs: entry 11000 of order 1 goes from quantity 1 to 2.
        after.append(entry(i, i == kEntries / 2 ? 2.0 : 1.0));
    }
    const QStringList printList{"true",  "false", "false", "false", "false", "false",
                                "false", "false", "false", "false", "false", "false"};
    // Built from the changed entries, so reading and updating work on the same data. simdjson
    // needs the padding because it reads past the end of the text.
    const simdjson::padded_string text(pushText(headers, after));

    // The filter is built inside the lambda, so its cost counts towards each timed update.
    auto update = [&](kitchen::KitchenLists &lists, const QList<OrderEntry> &entries) {
        const kitchen::KitchenFilter filter(printList, menu, true, {});
        return kitchen::fullUpdate(lists, entries, {filter, headers, tables, true, false});
    };
    kitchen::KitchenLists baseline;
    // Fills the lists with the state before the push; this run is not timed.
    update(baseline, before);
    for (OrderMaster &order : baseline.orders)
        order.mIsPrinted = true;
    for (OrderEntry &line : baseline.details)
        line.mIsMenuItemServer = true;

    simdjson::dom::parser parser;
    // Larger than any real timing, so the first round replaces both.
    double reading = 1e300, updating = 1e300;
    qsizetype checksum = 0;
    for (int round = 0; round < 30; ++round) {
        reading = std::min(reading, milliseconds([&] { checksum += readPush(parser, text); }));
        // A fresh copy, made outside the timed part, puts every round back before the change. With
        // one list reused, later rounds would no longer meet the changed quantity as new.
        kitchen::KitchenLists lists = baseline;
        updating = std::min(updating, milliseconds([&] { checksum += update(lists, after).changed.value_or(false); }));
    }
    // Best round against best round, which need not be the same round. Exactly 1 counts as missed.
    const double ratio = updating / reading;
    std::printf("full kitchen update, %d orders + %d entries, one changed: read push %7.2f ms  "
                "update %7.2f ms  ratio %4.2fx  goal < 1x  %s\n",
                kOrders, kEntries, reading, updating, ratio, ratio < 1 ? "ok" : "MISSED");
    // Using the checksum keeps the measured work from being optimised away. A missed goal shows
    // only in the printed line, not in the exit code.
    return checksum > 0 ? 0 : 1;
}
