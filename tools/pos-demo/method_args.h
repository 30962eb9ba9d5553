// Strict reading of a hub method's arguments. Every POS method takes a fixed list of argument
// kinds; a wrong count or kind throws MethodError with a reason that names the argument and both
// kinds, which the hub sends back (after the method's name) as the invocation's error.
#pragma once

#include <json_value.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace tabivo::posdemo {

class MethodError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// "integer", "real", "text", "truth value", "null", "array" or "object".
const char *kindOf(const json::Value &value);

class MethodArgs
{
public:
    explicit MethodArgs(const json::Array &args) : m_args(args) {}

    // Exactly `count` arguments (a client that sends more or fewer is out of step with us).
    void expectCount(std::size_t count) const;

    std::int64_t integer(std::size_t index, const char *what) const;
    bool truth(std::size_t index, const char *what) const;
    const std::string &text(std::size_t index, const char *what) const;
    std::optional<std::string> textOrNull(std::size_t index, const char *what) const;

    [[noreturn]] void fail(const std::string &reason) const;

private:
    const json::Value &at(std::size_t index) const;
    [[noreturn]] void wrongKind(std::size_t index, const char *what, const char *expected) const;

    const json::Array &m_args;
};

} // namespace tabivo::posdemo
