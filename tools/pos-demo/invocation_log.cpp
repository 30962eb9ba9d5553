/*
 * Keeps one entry per connection id, created by whichever call names the id first. Connecting and
 * disconnecting only flip its flag, so what a client invoked can still be read after it has gone,
 * until clear is called.
 */
#include "invocation_log.h"

#include <algorithm>

namespace tabivo::posdemo {

InvocationLog::Client &InvocationLog::client(const QString &connectionId)
{
    auto found =
        std::find_if(m_clients.begin(), m_clients.end(), [&](const Client &c) { return c.id == connectionId; });
    if (found != m_clients.end())
        return *found;
    // This may move the vector's storage, so a returned reference must not be kept across another
    // call.
    m_clients.push_back(Client{connectionId});
    return m_clients.back();
}

void InvocationLog::connected(const QString &connectionId)
{
    client(connectionId).connected = true;
}

void InvocationLog::disconnected(const QString &connectionId)
{
    client(connectionId).connected = false;
}

void InvocationLog::invoked(const QString &connectionId, std::string method, json::Value arguments)
{
    client(connectionId)
        .invocations.push_back(json::Object{{"method", std::move(method)}, {"arguments", std::move(arguments)}});
}

void InvocationLog::clear()
{
    // Disconnected clients are dropped, connected ones stay with an empty list: of three entries
    // with one disconnected, two remain.
    std::erase_if(m_clients, [](const Client &c) { return !c.connected; });
    for (Client &c : m_clients)
        c.invocations.clear();
}

std::size_t InvocationLog::connectionCount() const
{
    // Counts by flag, since m_clients also holds disconnected clients.
    return std::size_t(std::count_if(m_clients.begin(), m_clients.end(), [](const Client &c) { return c.connected; }));
}

json::Value InvocationLog::toJson() const
{
    json::Array connections;
    for (const Client &c : m_clients) {
        connections.push_back(
            json::Object{{"id", c.id.toStdString()}, {"connected", c.connected}, {"invocations", c.invocations}});
    }
    return json::Object{{"connections", std::move(connections)}};
}

} // namespace tabivo::posdemo
