// Reading the order texts that clients send ("sendOrder", "setServeOrder"). Each header and entry
// is checked with the client's own record readers, so a value of the wrong JSON kind is refused
// where the client would refuse it (except a whole number for a real, which a POS server's JSON
// reader takes as that real), and is kept in its full map form (every key, in
// record order) so the pushes carry complete records.
#pragma once

#include "method_args.h"

#include <json_value.h>

#include <string_view>

namespace tabivo::posdemo {

// One order header object; throws MethodError naming the bad key.
json::Value readOrderHeader(std::string_view text);
// A JSON array of order entry objects; throws MethodError naming the entry and key.
json::Array readOrderEntries(std::string_view text);

// Full map forms of records loaded from the data file (missing keys filled in as empty).
json::Value completeOrderHeader(const json::Value &header);
json::Value completeOrderEntry(const json::Value &entry);

} // namespace tabivo::posdemo
