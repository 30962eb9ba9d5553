// What the POS logic needs from the hub: calling a client method on one connection or on every
// connection. DemoServer implements it on the SignalR hub server; tests record the calls.
#pragma once

#include <json_value.h>

#include <QString>

#include <utility>

namespace tabivo::posdemo {

// Builds an argument list. Use it instead of braces: `{list}` with one json::Array would copy
// the list itself rather than make it the single argument.
template<typename... Values>
json::Array argList(Values &&...values)
{
    json::Array args;
    args.reserve(sizeof...(values));
    (args.emplace_back(std::forward<Values>(values)), ...);
    return args;
}

class HubPort
{
public:
    virtual ~HubPort() = default;
    virtual void sendTo(const QString &connectionId, const QString &method, const json::Array &args) = 0;
    virtual void sendAll(const QString &method, const json::Array &args) = 0;
};

} // namespace tabivo::posdemo
