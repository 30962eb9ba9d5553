// Small shared helpers.
#pragma once

#include <QString>
#include <optional>

namespace tabivo::util {

// False for "0", "false" and the empty text; true for anything else, an absent value included.
bool toBoolean(const std::optional<QString> &text);

} // namespace tabivo::util
