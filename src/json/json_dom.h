// Reading JSON text. Parsing is simdjson's DOM, which keeps `5` (an integer) apart from `5.0` (a
// real); readers that need speed work on the DOM elements directly, and `toValue` makes an owned
// copy where a value must outlive its parser.
#pragma once

#include "json_value.h"

#include <simdjson.h>
#include <strings.h> // simdjson 3.0 uses strcasecmp without including it

#include <optional>
#include <string>
#include <string_view>

namespace tabivo::json {

using Element = simdjson::dom::element;
using DomArray = simdjson::dom::array;
using DomObject = simdjson::dom::object;

// Owned copy of a DOM element. Unsigned integers above the signed range become reals.
Value toValue(Element element);

// Parses `text` into an owned value; on failure returns nothing and sets `error`.
std::optional<Value> parse(std::string_view text, std::string *error = nullptr);

// Name of an element's JSON kind, for error lines ("integer", "real", "text", ...).
const char *kindName(Element element);

} // namespace tabivo::json
