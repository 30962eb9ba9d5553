/*
 * Converts JSON values into record fields, and fields into JSON values or QVariants. On the
 * reading side both JSON sources are reduced to a Scalar, whose kind is checked before the field
 * is assigned, so a wrong kind throws and leaves the field as it was. The text, date and picture
 * readers for simdjson elements only forward to their Scalar versions, which keeps one set of
 * rules. Short texts then pass through a cache that belongs to the calling thread.
 */
#include "field_io.h"

#include "key_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace tabivo::model {
namespace {

// The texts of a push repeat a lot: every entry carries its item's name and its modifiers' names.
// Short texts go through a small per-thread cache, so a list of thousands of entries shares a few
// hundred string buffers instead of allocating one per field.
class TextCache
{
public:
    QString get(std::string_view utf8)
    {
        // The limit also bounds memory: a slot's key is at most 64 bytes, and a long description
        // cannot push out a name.
        if (utf8.size() > kLongestShared)
            return convert(utf8);
        Slot &slot = m_slots[slotOf(utf8)];
        // An unused slot has an empty key, which would match an empty text; the null test sends
        // that case to `convert`. Any other mismatch replaces the slot's previous text.
        if (!KeyIndex::sameBytes(slot.utf8, utf8) || slot.text.isNull()) {
            slot.utf8.assign(utf8);
            slot.text = convert(utf8);
        }
        // QString shares its buffer by reference count, so a text handed out earlier keeps its
        // content when the slot is overwritten.
        return slot.text;
    }

private:
    static constexpr std::size_t kLongestShared = 64;
    // A cheap spread of the length and the first and last eight bytes; collisions only cost a
    // conversion.
    std::size_t slotOf(std::string_view utf8) const
    {
        // Both words start at zero because fewer than eight bytes may be copied. A 3-byte text
        // loads the same three bytes twice; a 12-byte text loads bytes 0 to 7 and 4 to 11.
        std::uint64_t head = 0, tail = 0;
        const std::size_t n = std::min<std::size_t>(utf8.size(), 8);
        std::memcpy(&head, utf8.data(), n);
        std::memcpy(&tail, utf8.data() + utf8.size() - n, n);
        const std::uint64_t mixed = head ^ std::rotl(tail * 0xC2B2AE3D27D4EB4FULL, 31) ^ utf8.size();
        // Multiplicative hashing: the top bits depend on every input bit.
        return std::size_t((mixed * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits));
    }
    struct Slot
    {
        std::string utf8;
        QString text;
    };
    static QString convert(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }
    static constexpr int kSlotBits = 10;
    std::array<Slot, 1 << kSlotBits> m_slots;
};

QString sharedText(std::string_view utf8)
{
    // One cache per thread, so the slots need no lock.
    thread_local TextCache cache;
    return cache.get(utf8);
}

} // namespace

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

// The `value_unsafe()` calls skip simdjson's error check, which holds because each getter runs
// only under the case for its own type.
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
    // simdjson reports this type only for integers above the signed range, such as
    // 9223372036854775808. The kind stays Integer, so an integer field fails with "integer out of
    // range" and a text field with the usual kind message.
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
        // A view into the parsed document, not a copy: the Scalar must not outlive it.
        scalar.text = element.get_string().value_unsafe();
        break;
    case element_type::ARRAY: scalar.kind = Kind::Array; break;
    case element_type::OBJECT: scalar.kind = Kind::Object; break;
    }
    return scalar;
}

Scalar scalarOf(const json::Value &value)
{
    // A value that matches none of the tests keeps the default kind, Null.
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
    throw RecordError('"' + std::string(key) + "\": expected " + kindName(expected) + ", got " + kindName(value.kind));
}

void readField(fields::Text &out, const Scalar &value, std::string_view key)
{
    checkKind(Kind::Text, value, key);
    // Null is tested first because a null Scalar also has an empty `text` and would otherwise
    // become "".
    if (value.kind == Kind::Null)
        out = QString();
    else if (value.text.empty())
        out = QStringLiteral(""); // empty, not null: the map form writes it back as ""
    else
        out = sharedText(value.text);
}

// Slow path of the inline readers, entered only after a mismatch. The Scalar is built here so that
// matching fields do not pay for it. The final call keeps the `[[noreturn]]` promise even if
// `checkKind` returns.
void failKind(std::string_view key, Kind expected, json::Element value)
{
    const Scalar scalar = scalarOf(value);
    checkKind(expected, scalar, key); // names an integer beyond 64 bits as such
    failKind(key, expected, scalar);
}

void readField(fields::Text &out, json::Element value, std::string_view key)
{
    readField(out, scalarOf(value), key);
}

void readField(fields::Date &out, json::Element value, std::string_view key)
{
    readField(out, scalarOf(value), key);
}

void readField(fields::Picture &out, json::Element value, std::string_view key)
{
    readField(out, scalarOf(value), key);
}

void readField(fields::Date &out, const Scalar &value, std::string_view key)
{
    checkKind(Kind::Text, value, key);
    // Null stays a null DateTime here and becomes 1 January 1990 only through `applyReadDefault`,
    // whereas an unreadable text gets that default at once.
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
    // A flag has no empty state, so one that was read from null is written as false.
    return json::Value(value);
}

json::Value toJson(const fields::Date &value)
{
    // No null case: a null date-time is written as the text "1990-01-01T00:00:00.000".
    return json::Value(checkDateTime(value).toStdString());
}

json::Value toJson(const fields::Picture &value)
{
    // Bytes do not tell null from empty, so both are written as null.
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
    // Tests for null, not for emptiness: "" gives a valid QVariant that holds an empty text.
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
    // QDateTime ends at milliseconds, so the extra microseconds are dropped here; the JSON form
    // keeps them.
    return value.isNull() ? QVariant() : QVariant(value.toQDateTime());
}

QVariant toVariant(const fields::Picture &value)
{
    return QVariant(value);
}

} // namespace tabivo::model
