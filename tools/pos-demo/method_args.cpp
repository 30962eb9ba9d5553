/*
 * Checks an argument's kind before handing out its value, without converting between kinds. The
 * readers go through at() for the range check, then test the kind, and a refusal ends in fail(),
 * which throws MethodError. The argument array is only referenced, so it must outlive the reader
 * and any text reference taken from it.
 */
#include "method_args.h"

namespace tabivo::posdemo {

const char *kindOf(const json::Value &value)
{
    if (value.isNull())
        return "null";
    if (value.isBool())
        return "truth value";
    if (value.isInt())
        return "integer";
    if (value.isReal())
        return "real";
    if (value.isString())
        return "text";
    return value.isArray() ? "array" : "object";
}

void MethodArgs::fail(const std::string &reason) const
{
    throw MethodError(reason);
}

void MethodArgs::expectCount(std::size_t count) const
{
    if (m_args.size() != count) {
        fail("expected " + std::to_string(count) + " argument(s), got " + std::to_string(m_args.size()));
    }
}

const json::Value &MethodArgs::at(std::size_t index) const
{
    // fail() does not return, so the access below is in range. Messages count from one: index 0 is
    // reported as argument 1.
    if (index >= m_args.size())
        fail("argument " + std::to_string(index + 1) + " is missing");
    return m_args[index];
}

// Reads the array directly, so call it only after at() has accepted the index.
void MethodArgs::wrongKind(std::size_t index, const char *what, const char *expected) const
{
    fail("argument " + std::to_string(index + 1) + " (" + what + ") must be " + expected + ", got "
         + kindOf(m_args[index]));
}

std::int64_t MethodArgs::integer(std::size_t index, const char *what) const
{
    const json::Value &value = at(index);
    if (!value.isInt())
        wrongKind(index, what, "an integer");
    return value.toInt();
}

bool MethodArgs::truth(std::size_t index, const char *what) const
{
    const json::Value &value = at(index);
    if (!value.isBool())
        wrongKind(index, what, "a truth value");
    return value.toBool();
}

const std::string &MethodArgs::text(std::size_t index, const char *what) const
{
    const json::Value &value = at(index);
    if (!value.isString())
        wrongKind(index, what, "a text");
    return value.toString();
}

std::optional<std::string> MethodArgs::textOrNull(std::size_t index, const char *what) const
{
    const json::Value &value = at(index);
    // Null is tested first, as the string check would refuse it.
    if (value.isNull())
        return std::nullopt;
    if (!value.isString())
        wrongKind(index, what, "a text or null");
    return value.toString();
}

} // namespace tabivo::posdemo
