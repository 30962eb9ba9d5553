// An owned JSON value for everything the client writes (hub messages, record map forms) and for
// values that must outlive a parse (invocation results). Objects keep their key order, and
// integers and reals stay apart, so `5.0` is written back as `5.0`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tabivo::json {

class Value;
using Array = std::vector<Value>;
using Member = std::pair<std::string, Value>;
using Object = std::vector<Member>;

class Value
{
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : m_data(b) {}
    Value(int i) : m_data(std::int64_t(i)) {}
    Value(std::int64_t i) : m_data(i) {}
    Value(double d) : m_data(d) {}
    Value(const char *s) : m_data(std::string(s)) {}
    Value(std::string s) : m_data(std::move(s)) {}
    Value(std::string_view s) : m_data(std::string(s)) {}
    Value(Array a) : m_data(std::move(a)) {}
    Value(Object o) : m_data(std::move(o)) {}

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(m_data); }
    bool isBool() const { return std::holds_alternative<bool>(m_data); }
    bool isInt() const { return std::holds_alternative<std::int64_t>(m_data); }
    bool isReal() const { return std::holds_alternative<double>(m_data); }
    bool isString() const { return std::holds_alternative<std::string>(m_data); }
    bool isArray() const { return std::holds_alternative<Array>(m_data); }
    bool isObject() const { return std::holds_alternative<Object>(m_data); }

    bool toBool() const { return std::get<bool>(m_data); }
    std::int64_t toInt() const { return std::get<std::int64_t>(m_data); }
    double toReal() const { return std::get<double>(m_data); }
    const std::string &toString() const { return std::get<std::string>(m_data); }
    const Array &toArray() const { return std::get<Array>(m_data); }
    Array &toArray() { return std::get<Array>(m_data); }
    const Object &toObject() const { return std::get<Object>(m_data); }
    Object &toObject() { return std::get<Object>(m_data); }

    // Member of an object by key, or nullptr when absent or when this is not an object.
    const Value *find(std::string_view key) const;

    bool operator==(const Value &other) const = default;

private:
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> m_data;
};

// Compact JSON text; reals always carry a fraction or exponent, strings are escaped.
std::string write(const Value &value);
void writeTo(std::string &out, const Value &value);
void writeString(std::string &out, std::string_view text);
void writeReal(std::string &out, double value);

} // namespace tabivo::json
