#include "order_codec.h"

#include <json_dom.h>
#include <order_entry.h>
#include <order_master.h>
#include <record_error.h>

namespace tabivo::posdemo {
namespace {

json::Value parseText(std::string_view text)
{
    std::string error;
    std::optional<json::Value> value = json::parse(text, &error);
    if (!value)
        throw MethodError("not JSON: " + error);
    return std::move(*value);
}

template<typename Record>
json::Value fullMap(const json::Value &object, const std::string &what)
{
    try {
        return Record::fromJson(object).toMap();
    } catch (const RecordError &error) {
        throw MethodError(what + ": " + error.what());
    }
}

} // namespace

json::Value readOrderHeader(std::string_view text)
{
    return fullMap<OrderMaster>(parseText(text), "order header");
}

json::Array readOrderEntries(std::string_view text)
{
    const json::Value list = parseText(text);
    if (!list.isArray())
        throw MethodError(std::string("expected an array of entries, got ") + kindOf(list));
    json::Array entries;
    entries.reserve(list.toArray().size());
    for (const json::Value &entry : list.toArray())
        entries.push_back(fullMap<OrderEntry>(entry, "entry " + std::to_string(entries.size() + 1)));
    return entries;
}

json::Value completeOrderHeader(const json::Value &header)
{
    return fullMap<OrderMaster>(header, "order header");
}

json::Value completeOrderEntry(const json::Value &entry)
{
    return fullMap<OrderEntry>(entry, "order entry");
}

} // namespace tabivo::posdemo
