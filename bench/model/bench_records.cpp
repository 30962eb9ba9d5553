// Record reading against a bare simdjson parse of the same text, in one run: (a) a menu push of
// 300 items with 100 KB pictures, (b) an "orderList" push of 200 orders and 2,000 entries.
// Prints the best time of each over several rounds and the ratio; goals: (a) <= 4x, (b) <= 3x.
#include "menu_item.h"
#include "order_entry.h"
#include "order_master.h"
#include "push_generator.h"

#include "thread_clock.h"

#include <QList>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace tabivo;

namespace {

using benchsupport::milliseconds;

json::Element parseOrDie(simdjson::dom::parser &parser, const simdjson::padded_string &text)
{
    json::Element root;
    if (parser.parse(text).get(root) != simdjson::SUCCESS) {
        std::fprintf(stderr, "benchmark text does not parse\n");
        std::exit(1);
    }
    return root;
}

// Reads every item, pictures decoded, as the menu handler does.
qsizetype readMenu(simdjson::dom::parser &parser, const simdjson::padded_string &text)
{
    QList<MenuItem> items;
    const json::DomArray array = parseOrDie(parser, text).get_array().value_unsafe();
    items.reserve(qsizetype(array.size()));
    for (json::Element element : array)
        items.append(MenuItem::fromJson(element));
    qsizetype pictureBytes = 0;
    for (const MenuItem &item : items)
        pictureBytes += item.mLargeMenuImage.size();
    return pictureBytes;
}

qsizetype readOrders(simdjson::dom::parser &parser, const simdjson::padded_string &text)
{
    const json::DomArray arguments = parseOrDie(parser, text)["arguments"].get_array().value_unsafe();
    QList<OrderMaster> headers;
    QList<OrderEntry> entries;
    // Named arrays: the range of a for loop must not be a value taken out of a temporary result.
    const json::DomArray headerArray = arguments.at(0).get_array().value_unsafe();
    const json::DomArray entryArray = arguments.at(1).get_array().value_unsafe();
    headers.reserve(qsizetype(headerArray.size()));
    entries.reserve(qsizetype(entryArray.size()));
    for (json::Element element : headerArray)
        headers.append(OrderMaster::fromJson(element));
    for (json::Element element : entryArray)
        entries.append(OrderEntry::fromJson(element));
    return headers.size() + entries.size();
}

void compare(const char *name, const simdjson::padded_string &text, double goal,
             qsizetype (*read)(simdjson::dom::parser &, const simdjson::padded_string &))
{
    simdjson::dom::parser parser;
    // Alternating rounds, best of each: both sides see the same machine load.
    const int rounds = 40;
    qsizetype checksum = 0;
    double bare = 1e300, records = 1e300;
    for (int i = 0; i < rounds; ++i) {
        bare = std::min(bare, milliseconds([&] { parseOrDie(parser, text); }));
        records = std::min(records, milliseconds([&] { checksum += read(parser, text); }));
    }
    const double ratio = records / bare;
    std::printf("%-34s %6.1f MB  bare parse %8.2f ms  records %8.2f ms  ratio %5.2fx  goal <= %.0fx  %s\n", name,
                text.size() / 1e6, bare, records, ratio, goal, ratio <= goal ? "ok" : "MISSED");
    if (checksum == 0)
        std::printf("  (nothing was read)\n");
}

} // namespace

// Optional argument "menu" or "orders" runs one of the two (for profiling).
int main(int argc, char **argv)
{
    const std::string only = argc > 1 ? argv[1] : "";
    if (only.empty() || only == "menu") {
        const simdjson::padded_string menu(bench::menuPush(300, 100 * 1024));
        compare("(a) menu, 300 items, 100 KB images", menu, 4, readMenu);
    }
    if (only.empty() || only == "orders") {
        const simdjson::padded_string orders(bench::orderListPush(200, 2000));
        compare("(b) orderList, 200 + 2,000 entries", orders, 3, readOrders);
    }
    return 0;
}
