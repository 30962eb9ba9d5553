/*
 * Looks up object members and serialises values to compact JSON. write creates one string and
 * writeTo appends to it, calling itself for array elements and object members and leaving escaping
 * to writeString and the form of reals to writeReal. Integers and reals take separate paths, so
 * the two kinds stay distinct when the text is parsed again.
 */
#include "json_value.h"

#include <charconv>
#include <cmath>

namespace tabivo::json {

// Linear search in which the first of several equal keys wins. The pointer refers into this value
// and can be invalidated by changes to the object's members.
const Value *Value::find(std::string_view key) const
{
    if (!isObject())
        return nullptr;
    for (const auto &[name, value] : toObject())
        if (name == key)
            return &value;
    return nullptr;
}

void writeString(std::string &out, std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes of 0x80 and up are negative and would pass the control
        // character test below without this cast.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (u < 0x20) {
                out += "\\u00";
                out.push_back(hex[u >> 4]);
                out.push_back(hex[u & 0xf]);
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
}

void writeReal(std::string &out, double value)
{
    // JSON has no NaN or infinity; null is what the reference serialisers fall back to.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, result.ptr - buffer);
    out += text;
    // The shortest form of 5.0 is "5", so the fraction is added; 1e+22 already has an exponent.
    if (text.find_first_of(".eE") == std::string_view::npos)
        out += ".0";
}

void writeTo(std::string &out, const Value &value)
{
    if (value.isNull()) {
        out += "null";
    } else if (value.isBool()) {
        out += value.toBool() ? "true" : "false";
    } else if (value.isInt()) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.toInt());
        out.append(buffer, result.ptr);
    } else if (value.isReal()) {
        writeReal(out, value.toReal());
    } else if (value.isString()) {
        writeString(out, value.toString());
    } else if (value.isArray()) {
        out.push_back('[');
        bool first = true;
        for (const auto &element : value.toArray()) {
            if (!first)
                out.push_back(',');
            first = false;
            writeTo(out, element);
        }
        out.push_back(']');
    } else {
        // Only the object kind is left here.
        out.push_back('{');
        bool first = true;
        for (const auto &[name, member] : value.toObject()) {
            if (!first)
                out.push_back(',');
            first = false;
            writeString(out, name);
            out.push_back(':');
            writeTo(out, member);
        }
        out.push_back('}');
    }
}

std::string write(const Value &value)
{
    std::string out;
    writeTo(out, value);
    return out;
}

} // namespace tabivo::json
