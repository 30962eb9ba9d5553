// Fuzz target for the POS record readers and the date parser. The first byte picks a record type;
// the rest is JSON text (a record or an array of records). Whatever the input: no crash, and
// every record that reads survives its map form; every date survives being written and read back.
// fuzz-sources: src/json/json_value.cpp src/json/json_dom.cpp src/model/base64.cpp src/model/date_time.cpp src/model/date_helpers.cpp src/model/field_io.cpp src/model/key_index.cpp src/model/menu_group.cpp src/model/menu_item.cpp src/model/menu_modifier.cpp src/model/menu_item_required_modifier.cpp src/model/best_seller.cpp src/model/best_seller_group.cpp src/model/table_group.cpp src/model/table_master.cpp src/model/employee.cpp src/model/order_master.cpp src/model/order_entry.cpp
#include "best_seller.h"
#include "best_seller_group.h"
#include "date_helpers.h"
#include "employee.h"
#include "menu_group.h"
#include "menu_item.h"
#include "menu_item_required_modifier.h"
#include "menu_modifier.h"
#include "order_entry.h"
#include "order_master.h"
#include "table_group.h"
#include "table_master.h"

#include <cstdlib>

using namespace tabivo;

namespace {

template<typename Record>
void readOne(json::Element element)
{
    try {
        const Record record = Record::fromJson(element);
        for (int i = 0; i < Record::fieldNames().size(); ++i)
            (void)record.fieldValue(i);
    } catch (const RecordError &) {
    }
}

// Map-form records: the round trip through the map and its JSON text gives the record back.
template<typename Record>
void roundTrip(json::Element element)
{
    Record record;
    try {
        record = Record::fromJson(element);
    } catch (const RecordError &) {
        return;
    }
    if (!(Record::fromJson(record.toMap()) == record))
        std::abort();
    simdjson::dom::parser parser;
    json::Element again;
    if (parser.parse(record.toJsonText()).get(again) != simdjson::SUCCESS || !(Record::fromJson(again) == record))
        std::abort();
}

void readAs(std::uint8_t selector, json::Element element)
{
    switch (selector % 11) {
    case 0: readOne<MenuGroup>(element); break;
    case 1: readOne<MenuItem>(element); break;
    case 2: readOne<MenuModifier>(element); break;
    case 3: readOne<MenuItemRequiredModifier>(element); break;
    case 4: readOne<BestSeller>(element); break;
    case 5: readOne<BestSellerGroup>(element); break;
    case 6: readOne<TableGroup>(element); break;
    case 7: readOne<TableMaster>(element); break;
    case 8: readOne<Employee>(element); break;
    case 9: roundTrip<OrderMaster>(element); break;
    default: roundTrip<OrderEntry>(element); break;
    }
}

void checkDate(std::string_view text)
{
    const DateTime date = convertDateTime(text);
    if (!(convertDateTime(checkDateTime(date)) == date))
        std::abort();
    (void)getDifftime(date, QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char *>(data) + 1, size - 1);
    if (size < 48)
        checkDate(text);
    (void)ba64toBytes(text);
    simdjson::dom::parser parser;
    json::Element root;
    if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS)
        return 0;
    if (root.is_array()) {
        for (json::Element element : json::DomArray(root.get_array().value_unsafe()))
            readAs(data[0], element);
    } else {
        readAs(data[0], root);
    }
    return 0;
}
