#include "order_codec.h"

#include <json_dom.h>
#include <order_entry.h>
#include <order_master.h>
#include <record_error.h>

#include <map>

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

// Whether the record keeps a real under `key`, asked once per key of the record's own reader.
template<typename Record>
bool holdsReal(const std::string &key)
{
    static std::map<std::string, bool, std::less<>> known;
    auto it = known.find(key);
    if (it == known.end()) {
        bool real = true;
        try {
            Record::on(json::Object{{key, json::Value(0.5)}});
        } catch (const RecordError &) {
            real = false;
        }
        it = known.emplace(key, real).first;
    }
    return it->second;
}

// A POS server's JSON reader takes a whole number where a real is expected (a client written in
// JavaScript cannot write 1.0), so this one does too; what goes out is written from the record
// and keeps the decimal point. Text or a truth value for a number is still refused.
template<typename Record>
json::Value wholeNumbersAsReals(json::Value object)
{
    if (!object.isObject())
        return object;
    for (auto &[key, value] : object.toObject()) {
        if (value.isInt() && holdsReal<Record>(key))
            value = json::Value(double(value.toInt()));
    }
    return object;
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
    return fullMap<OrderMaster>(wholeNumbersAsReals<OrderMaster>(parseText(text)), "order header");
}

json::Array readOrderEntries(std::string_view text)
{
    const json::Value list = parseText(text);
    if (!list.isArray())
        throw MethodError(std::string("expected an array of entries, got ") + kindOf(list));
    json::Array entries;
    entries.reserve(list.toArray().size());
    for (const json::Value &entry : list.toArray())
        entries.push_back(
            fullMap<OrderEntry>(wholeNumbersAsReals<OrderEntry>(entry), "entry " + std::to_string(entries.size() + 1)));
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
