/*
 * Generates the two push texts as JSON trees and serialises each with json::write. menuPush spells
 * out its items key by key, while orderListPush takes the keys from blank records and lets
 * filled() choose each value from the key's name. The values depend only on the counts passed in
 * and a fixed random seed, so runs with the same counts measure the same data.
 */
#include "push_generator.h"

#include "order_entry.h"
#include "order_master.h"

#include <QByteArray>
#include <QRandomGenerator>

namespace tabivo::bench {
namespace {

// The generator comes in by reference, so each call continues its sequence and the pictures
// differ. Base64 adds a third: 102400 bytes become 136536 characters. The bytes are plain noise,
// not an encoded image.
std::string picture(QRandomGenerator &random, int bytes)
{
    QByteArray data(bytes, Qt::Uninitialized);
    for (char &b : data)
        b = char(random.bounded(256));
    return data.toBase64().toStdString();
}

// Every field of a record filled with a value of its kind; the date-times are local times with
// milliseconds, as the POS server writes them.
json::Object filled(const json::Object &blankMap, int seed)
{
    json::Object object = blankMap;
    int n = seed;
    // n grows by one per field, so neighbouring fields differ: with seed 0 the first field gets n
    // = 1, the second n = 2. The old value is overwritten whatever its kind.
    for (auto &[key, value] : object) {
        ++n;
        // The first matching test wins, so the order of the branches decides the kind, and
        // matching is case-sensitive, which is why "posid" is listed beside the "Id" suffix. The
        // offset of 10 keeps minutes and seconds at two digits: n = 53 gives 12:13:14.123. For n =
        // 7 an id becomes 259 and a key that matches no test 7.25.
        if (key.ends_with("Time"))
            value = "2024-05-06T12:" + std::to_string(10 + n % 50) + ":" + std::to_string(10 + n % 49) + ".123";
        else if (key.ends_with("Id") || key.ends_with("Count") || key == "posid" || key == "taid" || key == "tastatus"
                 || key.ends_with("Status") || key.ends_with("Basis") || key.ends_with("Employee") || key == "orderType"
                 || key == "orderNumber")
            value = std::int64_t(n * 37 % 100000);
        else if (key.starts_with("is"))
            value = (n % 3 == 0);
        else if (key.find("Name") != std::string::npos || key.starts_with("reserved") || key == "note"
                 || key == "tableTag" || key == "voidReason" || key == "transactionRef")
            value = "Item " + std::to_string(n) + " with text";
        else
            value = double(n % 1000) + 0.25;
    }
    return object;
}

} // namespace

std::string menuPush(int items, int pictureBytes)
{
    QRandomGenerator random(42);
    json::Array array;
    for (int i = 0; i < items; ++i) {
        // Only the id, group, name, position, required-modifier flag and picture change from item
        // to item. Groups run from 0 to 11, so item 13 lands in group 1, and every fourth item,
        // starting with item 0, has a required modifier.
        array.push_back(json::Object{{"menuItemId", i},
                                     {"menuClassId", 1},
                                     {"menuGroupId", i % 12},
                                     {"name", "Dish " + std::to_string(i)},
                                     {"name1", "Plat"},
                                     {"name2", "Gericht"},
                                     {"name3", nullptr},
                                     {"hideName", false},
                                     {"menuItemType", 0},
                                     {"menuSubItemParentId", nullptr},
                                     {"menuSubItemName", nullptr},
                                     {"menuSubItemOtherName", nullptr},
                                     {"position", i},
                                     {"barcode", "4006381333931"},
                                     {"cost", 2.5},
                                     {"price", 12.5},
                                     {"noTax", false},
                                     {"tax1", true},
                                     {"tax2", false},
                                     {"tax3", false},
                                     {"tax4", false},
                                     {"description", "A fine dish with a long description"},
                                     {"description1", ""},
                                     {"description2", ""},
                                     {"description3", ""},
                                     {"hideInKiosk", false},
                                     {"chefRecomm", false},
                                     {"outOfStock", false},
                                     {"notDiscountable", false},
                                     {"hasRequiredModifier", i % 4 == 0},
                                     {"menuImage", nullptr},
                                     {"largeMenuImage", picture(random, pictureBytes)},
                                     {"fontColor", -16777216},
                                     {"buttonColor", -1},
                                     {"printer1", true},
                                     {"printer2", false},
                                     {"printer3", false},
                                     {"printer4", false},
                                     {"printer5", false},
                                     {"printer6", false},
                                     {"inactive", false},
                                     {"editTime", "2024-05-06T12:00:00.000"},
                                     {"storeId", 1},
                                     {"reserved1", nullptr},
                                     {"reserved2", nullptr},
                                     {"printer7", false},
                                     {"printer8", false},
                                     {"printer9", false},
                                     {"printer10", false},
                                     {"printer11", false},
                                     {"printer12", false},
                                     {"isDelete", false}});
    }
    // Moved, not copied, because the array holds all the pictures: 300 items of 100 KB come to
    // about 41 MB of Base64.
    return json::write(json::Value(std::move(array)));
}

std::string orderListPush(int orders, int entries)
{
    // The blank records supply only the keys and their order; filled() works on a copy, so one map
    // serves all records of its kind.
    const json::Object headerMap = OrderMaster::blank().toMap().toObject();
    const json::Object entryMap = OrderEntry::blank().toMap().toObject();
    json::Array headers, lines;
    for (int i = 0; i < orders; ++i)
        headers.push_back(filled(headerMap, i));
    // Entries are numbered from their own seed, so nothing ties an entry's id fields to a
    // particular header.
    for (int i = 0; i < entries; ++i)
        lines.push_back(filled(entryMap, i));
    // Readers pick the arguments by position: headers first, entries second. Both arrays are moved
    // from here and must not be used afterwards.
    json::Object invocation{
        {"type", 1}, {"target", "orderList"}, {"arguments", json::Array{std::move(headers), std::move(lines)}}};
    return json::write(json::Value(std::move(invocation)));
}

} // namespace tabivo::bench
