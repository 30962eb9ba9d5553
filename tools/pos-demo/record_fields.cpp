/*
 * Reads and replaces single members of JSON records without throwing away the rest of the record.
 * The readers all go through field and check the kind of the value, so a missing or mistyped
 * member becomes an empty result or the fallback instead of an error. setField is the one writer.
 */
#include "record_fields.h"

#include <QDateTime>

namespace tabivo::posdemo {

const json::Value *field(const json::Value &record, std::string_view key)
{
    return record.find(key);
}

void setField(json::Value &record, std::string_view key, json::Value value)
{
    // A value of another kind is replaced by an empty object, so its old content is lost.
    if (!record.isObject())
        record = json::Object{};
    for (auto &[name, member] : record.toObject()) {
        if (name == key) {
            // Assigning in place keeps the member's position among the keys.
            member = std::move(value);
            return;
        }
    }
    record.toObject().emplace_back(std::string(key), std::move(value));
}

std::optional<std::int64_t> intField(const json::Value &record, std::string_view key)
{
    const json::Value *value = field(record, key);
    // Strict on kind: a real such as 3.0 does not count as an integer, whereas realField below
    // accepts both.
    if (!value || !value->isInt())
        return std::nullopt;
    return value->toInt();
}

std::int64_t intField(const json::Value &record, std::string_view key, std::int64_t fallback)
{
    return intField(record, key).value_or(fallback);
}

double realField(const json::Value &record, std::string_view key, double fallback)
{
    const json::Value *value = field(record, key);
    if (value && value->isReal())
        return value->toReal();
    if (value && value->isInt())
        return double(value->toInt());
    return fallback;
}

bool boolField(const json::Value &record, std::string_view key)
{
    const json::Value *value = field(record, key);
    return value && value->isBool() && value->toBool();
}

std::string textField(const json::Value &record, std::string_view key)
{
    const json::Value *value = field(record, key);
    return value && value->isString() ? value->toString() : std::string();
}

bool hasTime(const json::Value &record, std::string_view key)
{
    const std::string text = textField(record, key);
    return !text.empty() && !text.starts_with("1990-01-01T00:00:00");
}

std::string nowText()
{
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString();
}

} // namespace tabivo::posdemo
