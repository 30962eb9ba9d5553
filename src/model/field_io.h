// Reading one field from a JSON value with its kind checked, and writing it back: the rules that
// every POS record shares. A value of the wrong kind throws `RecordError`; null reads as empty.
#pragma once

#include "base64.h"
#include "date_helpers.h"
#include "field_types.h"
#include "record_error.h"

#include <json_dom.h>
#include <json_value.h>

#include <QVariant>

#include <cstdint>
#include <string_view>

namespace tabivo::model {

enum class Kind : std::uint8_t { Null, Integer, Real, Text, Truth, Array, Object };

const char *kindName(Kind kind);

// One JSON value as the field readers see it, taken from a simdjson element or an owned value.
struct Scalar
{
    Kind kind = Kind::Null;
    bool outOfRange = false; // an integer above the signed 64-bit range
    std::int64_t integer = 0;
    double real = 0;
    std::string_view text;
    bool truth = false;
};

Scalar scalarOf(json::Element element);
Scalar scalarOf(const json::Value &value);

template<typename T>
constexpr Kind kindOf();
template<>
constexpr Kind kindOf<fields::Int>()
{
    return Kind::Integer;
}
template<>
constexpr Kind kindOf<fields::Real>()
{
    return Kind::Real;
}
template<>
constexpr Kind kindOf<fields::Text>()
{
    return Kind::Text;
}
template<>
constexpr Kind kindOf<fields::Bool>()
{
    return Kind::Truth;
}
template<>
constexpr Kind kindOf<fields::Flag>()
{
    return Kind::Truth;
}
template<>
constexpr Kind kindOf<fields::Date>()
{
    return Kind::Text;
}
template<>
constexpr Kind kindOf<fields::Picture>()
{
    return Kind::Text;
}

// `"status": expected integer, got text`
[[noreturn]] void failKind(std::string_view key, Kind expected, const Scalar &value);

inline void checkKind(Kind expected, const Scalar &value, std::string_view key)
{
    if (value.kind != expected && value.kind != Kind::Null)
        failKind(key, expected, value);
    if (value.outOfRange)
        throw RecordError('"' + std::string(key) + "\": integer out of range");
}

inline void readField(fields::Int &out, const Scalar &value, std::string_view key)
{
    checkKind(Kind::Integer, value, key);
    out = value.kind == Kind::Null ? fields::Int() : fields::Int(value.integer);
}

inline void readField(fields::Real &out, const Scalar &value, std::string_view key)
{
    checkKind(Kind::Real, value, key);
    out = value.kind == Kind::Null ? fields::Real() : fields::Real(value.real);
}

inline void readField(fields::Bool &out, const Scalar &value, std::string_view key)
{
    checkKind(Kind::Truth, value, key);
    out = value.kind == Kind::Null ? fields::Bool() : fields::Bool(value.truth);
}

inline void readField(fields::Flag &out, const Scalar &value, std::string_view key)
{
    checkKind(Kind::Truth, value, key);
    out = value.kind != Kind::Null && value.truth;
}

void readField(fields::Text &out, const Scalar &value, std::string_view key);
void readField(fields::Date &out, const Scalar &value, std::string_view key);
void readField(fields::Picture &out, const Scalar &value, std::string_view key);

// The same rules straight on simdjson elements: the path of every pushed record, which runs once
// per field and so skips the Scalar step.
[[noreturn]] void failKind(std::string_view key, Kind expected, json::Element value);

inline bool isNull(json::Element value)
{
    return value.type() == simdjson::dom::element_type::NULL_VALUE;
}

inline void checkKind(Kind expected, json::Element value, std::string_view key)
{
    using simdjson::dom::element_type;
    const element_type type = value.type();
    const bool ok = type == element_type::NULL_VALUE || (expected == Kind::Integer && type == element_type::INT64)
        || (expected == Kind::Real && type == element_type::DOUBLE)
        || (expected == Kind::Text && type == element_type::STRING)
        || (expected == Kind::Truth && type == element_type::BOOL);
    if (!ok)
        failKind(key, expected, value);
}

inline void readField(fields::Int &out, json::Element value, std::string_view key)
{
    if (value.type() == simdjson::dom::element_type::INT64)
        out = value.get_int64().value_unsafe();
    else if (isNull(value))
        out.reset();
    else
        failKind(key, Kind::Integer, value);
}

inline void readField(fields::Real &out, json::Element value, std::string_view key)
{
    if (value.type() == simdjson::dom::element_type::DOUBLE)
        out = value.get_double().value_unsafe();
    else if (isNull(value))
        out.reset();
    else
        failKind(key, Kind::Real, value);
}

inline void readField(fields::Bool &out, json::Element value, std::string_view key)
{
    if (value.type() == simdjson::dom::element_type::BOOL)
        out = value.get_bool().value_unsafe();
    else if (isNull(value))
        out.reset();
    else
        failKind(key, Kind::Truth, value);
}

inline void readField(fields::Flag &out, json::Element value, std::string_view key)
{
    checkKind(Kind::Truth, value, key);
    out = !isNull(value) && value.get_bool().value_unsafe();
}

void readField(fields::Text &out, json::Element value, std::string_view key);
void readField(fields::Date &out, json::Element value, std::string_view key);
void readField(fields::Picture &out, json::Element value, std::string_view key);

// A date-time that was missing or null reads as 1 January 1990; other fields stay as read.
inline void applyReadDefault(fields::Date &date)
{
    if (date.isNull())
        date = defaultDateTime();
}
template<typename T>
void applyReadDefault(T &)
{
}

// Field equality that also tells an empty text from a null one.
inline bool sameField(const fields::Text &a, const fields::Text &b)
{
    return a.isNull() == b.isNull() && a == b;
}
template<typename T>
bool sameField(const T &a, const T &b)
{
    return a == b;
}

// Map form: empty fields as null, date-times as `checkDateTime` text, pictures as Base64 text.
json::Value toJson(const fields::Int &value);
json::Value toJson(const fields::Real &value);
json::Value toJson(const fields::Text &value);
json::Value toJson(const fields::Bool &value);
json::Value toJson(fields::Flag value);
json::Value toJson(const fields::Date &value);
json::Value toJson(const fields::Picture &value);

// Role data for views: empty fields as an invalid QVariant.
QVariant toVariant(const fields::Int &value);
QVariant toVariant(const fields::Real &value);
QVariant toVariant(const fields::Text &value);
QVariant toVariant(const fields::Bool &value);
QVariant toVariant(fields::Flag value);
QVariant toVariant(const fields::Date &value);
QVariant toVariant(const fields::Picture &value);

} // namespace tabivo::model
