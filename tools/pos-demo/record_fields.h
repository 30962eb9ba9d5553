// Field access on records held as JSON objects. The demo server keeps every record in the JSON
// form it sends, so what goes out is exactly what was loaded or received (key order, integer or
// real), and a change is one field replaced in place.
#pragma once

#include <json_value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tabivo::posdemo {

// The member under `key`, or nullptr when absent or when `record` is not an object.
const json::Value *field(const json::Value &record, std::string_view key);
// Replaces the member under `key`, or appends it when absent.
void setField(json::Value &record, std::string_view key, json::Value value);

// Integer member, or nothing when absent, null or of another kind.
std::optional<std::int64_t> intField(const json::Value &record, std::string_view key);
std::int64_t intField(const json::Value &record, std::string_view key, std::int64_t fallback);
double realField(const json::Value &record, std::string_view key, double fallback);
bool boolField(const json::Value &record, std::string_view key);
std::string textField(const json::Value &record, std::string_view key);

// True when the member holds a real point in time: not missing, null, empty, or the 1 January
// 1990 stand-in that map forms write for an empty date-time.
bool hasTime(const json::Value &record, std::string_view key);

// Local time in the ISO 8601 form the client reads, with milliseconds.
std::string nowText();

} // namespace tabivo::posdemo
