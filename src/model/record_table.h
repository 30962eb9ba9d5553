// The reading side of a record: its keys in table order, each with its JSON kind and the function
// that stores it. An object's fields are visited once, each key found through `KeyIndex`; unknown
// keys are skipped, and a repeated key is kind-checked but the first value stays.
#pragma once

#include "field_io.h"
#include "key_index.h"

#include <bitset>
#include <type_traits>
#include <vector>

namespace tabivo::model {

template<typename Record>
struct FieldSlot
{
    std::string_view key;
    Kind kind;
    void (*read)(Record &record, const Scalar &value, std::string_view key);
    void (*readElement)(Record &record, json::Element value, std::string_view key);
};

template<typename Record>
class RecordTable
{
public:
    static constexpr int kMaxFields = 256;

    explicit RecordTable(std::vector<FieldSlot<Record>> fieldSlots)
        : m_slots(std::move(fieldSlots)), m_index(keysOf(m_slots))
    {
    }

    // Fields read from a JSON object; throws `RecordError` for a non-object or a wrong kind.
    Record read(json::Element element) const
    {
        json::DomObject object;
        if (element.get_object().get(object) != simdjson::SUCCESS)
            failNotObject(kindName(scalarOf(element).kind));
        Record record{};
        Reading reading;
        for (const auto field : object)
            store(record, reading, field.key, field.value, false);
        return record;
    }

    Record read(const json::Value &value) const
    {
        if (!value.isObject())
            failNotObject(kindName(scalarOf(value).kind));
        return assign(value.toObject(), false);
    }

    // Fields given by key; with `strictKeys` an unknown key is an error too.
    Record assign(const json::Object &members, bool strictKeys) const
    {
        Record record{};
        Reading reading;
        for (const auto &[key, value] : members)
            store(record, reading, key, scalarOf(value), strictKeys);
        return record;
    }

private:
    struct Reading
    {
        std::bitset<kMaxFields> seen;
        int expected = 0;
    };

    // `Value` is a simdjson element (pushed records) or a Scalar (owned values).
    template<typename Value>
    void store(Record &record, Reading &reading, std::string_view key, const Value &value, bool strictKeys) const
    {
        const int index = m_index.find(key, reading.expected);
        if (index < 0) {
            if (strictKeys)
                throw RecordError('"' + std::string(key) + "\": no such field");
            return;
        }
        reading.expected = index + 1;
        const FieldSlot<Record> &slot = m_slots[index];
        if (reading.seen.test(index)) {
            checkKind(slot.kind, value, slot.key);
            return;
        }
        reading.seen.set(index);
        if constexpr (std::is_same_v<Value, Scalar>)
            slot.read(record, value, slot.key);
        else
            slot.readElement(record, value, slot.key);
    }

    [[noreturn]] static void failNotObject(const char *kind)
    {
        throw RecordError(std::string("expected object, got ") + kind);
    }

    static std::vector<std::string_view> keysOf(const std::vector<FieldSlot<Record>> &fieldSlots)
    {
        std::vector<std::string_view> keys;
        for (const auto &slot : fieldSlots)
            keys.push_back(slot.key);
        return keys;
    }

    std::vector<FieldSlot<Record>> m_slots;
    KeyIndex m_index;
};

} // namespace tabivo::model
