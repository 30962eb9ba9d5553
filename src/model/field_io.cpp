#include "field_io.h"

namespace tabivo::model {

const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::Null: return "null";
    case Kind::Integer: return "integer";
    case Kind::Real: return "real";
    case Kind::Text: return "text";
    case Kind::Truth: return "truth value";
    case Kind::Array: return "array";
    case Kind::Object: return "object";
    }
    return "unknown";
}

Scalar scalarOf(json::Element element)
{
    using simdjson::dom::element_type;
    Scalar scalar;
    switch (element.type()) {
    case element_type::NULL_VALUE: break;
    case element_type::BOOL:
        scalar.kind = Kind::Truth;
        scalar.truth = element.get_bool().value_unsafe();
        break;
    case element_type::INT64:
        scalar.kind = Kind::Integer;
        scalar.integer = element.get_int64().value_unsafe();
        break;
    case element_type::UINT64:
        scalar.kind = Kind::Integer;
        scalar.outOfRange = true;
        break;
    case element_type::DOUBLE:
        scalar.kind = Kind::Real;
        scalar.real = element.get_double().value_unsafe();
        break;
    case element_type::STRING:
        scalar.kind = Kind::Text;
        scalar.text = element.get_string().value_unsafe();
        break;
    case element_type::ARRAY: scalar.kind = Kind::Array; break;
    case element_type::OBJECT: scalar.kind = Kind::Object; break;
    }
    return scalar;
}

Scalar scalarOf(const json::Value &value)
{
    Scalar scalar;
    if (value.isBool()) {
        scalar.kind = Kind::Truth;
        scalar.truth = value.toBool();
    } else if (value.isInt()) {
        scalar.kind = Kind::Integer;
        scalar.integer = value.toInt();
    } else if (value.isReal()) {
        scalar.kind = Kind::Real;
        scalar.real = value.toReal();
    } else if (value.isString()) {
        scalar.kind = Kind::Text;
        scalar.text = value.toString();
    } else if (value.isArray()) {
        scalar.kind = Kind::Array;
    } else if (value.isObject()) {
        scalar.kind = Kind::Object;
    }
    return scalar;
}

void failKind(std::string_view key, Kind expected, const Scalar &value)
{
    throw RecordError('"' + std::string(key) + "\": expected " + kindName(expected) + ", got "
                      + kindName(value.kind));
}

void readField(fields::Text &out, const Scalar &value, std::string_view key)
{
    checkKind(Kind::Text, value, key);
    if (value.kind == Kind::Null)
        out = QString();
    else if (value.text.empty())
        out = QStringLiteral(""); // empty, not null: the map form writes it back as ""
    else
        out = QString::fromUtf8(value.text.data(), qsizetype(value.text.size()));
}

void readField(fields::Date &out, const Scalar &value, std::string_view key)
{
    checkKind(Kind::Text, value, key);
    out = value.kind == Kind::Null ? DateTime() : convertDateTime(value.text);
}

void readField(fields::Picture &out, const Scalar &value, std::string_view key)
{
    checkKind(Kind::Text, value, key);
    out = value.kind == Kind::Null ? QByteArray() : ba64toBytes(value.text);
}

json::Value toJson(const fields::Int &value)
{
    return value ? json::Value(std::int64_t(*value)) : json::Value();
}

json::Value toJson(const fields::Real &value)
{
    return value ? json::Value(*value) : json::Value();
}

json::Value toJson(const fields::Text &value)
{
    return value.isNull() ? json::Value() : json::Value(value.toStdString());
}

json::Value toJson(const fields::Bool &value)
{
    return value ? json::Value(*value) : json::Value();
}

json::Value toJson(fields::Flag value)
{
    return json::Value(value);
}

json::Value toJson(const fields::Date &value)
{
    return json::Value(checkDateTime(value).toStdString());
}

json::Value toJson(const fields::Picture &value)
{
    return value.isEmpty() ? json::Value() : json::Value(value.toBase64().toStdString());
}

QVariant toVariant(const fields::Int &value)
{
    return value ? QVariant(*value) : QVariant();
}

QVariant toVariant(const fields::Real &value)
{
    return value ? QVariant(*value) : QVariant();
}

QVariant toVariant(const fields::Text &value)
{
    return value.isNull() ? QVariant() : QVariant(value);
}

QVariant toVariant(const fields::Bool &value)
{
    return value ? QVariant(*value) : QVariant();
}

QVariant toVariant(fields::Flag value)
{
    return QVariant(value);
}

QVariant toVariant(const fields::Date &value)
{
    return value.isNull() ? QVariant() : QVariant(value.toQDateTime());
}

QVariant toVariant(const fields::Picture &value)
{
    return QVariant(value);
}

} // namespace tabivo::model
