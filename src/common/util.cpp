/*
 * Reads an optional text as a flag, matching case-sensitively, so "False" is true.
 */
#include "util.h"

namespace tabivo::util {

bool toBoolean(const std::optional<QString> &text)
{
    if (!text)
        return true;
    return !(text->isEmpty() || *text == QLatin1String("0") || *text == QLatin1String("false"));
}

} // namespace tabivo::util
