// What each connected client invoked, in order, for tests that check what the client sent
// (method names and arguments exactly as they arrived), and whether it is still connected.
#pragma once

#include <json_value.h>

#include <QString>

#include <vector>

namespace tabivo::posdemo {

class InvocationLog
{
public:
    void connected(const QString &connectionId);
    void disconnected(const QString &connectionId);
    void invoked(const QString &connectionId, std::string method, json::Value arguments);
    void clear();

    // {"connections":[{"id":…, "connected":…, "invocations":[{"method":…, "arguments":[…]}]}]}
    json::Value toJson() const;
    std::size_t connectionCount() const;

private:
    struct Client
    {
        QString id;
        bool connected = true;
        json::Array invocations;
    };
    Client &client(const QString &connectionId);

    std::vector<Client> m_clients; // in order of first contact
};

} // namespace tabivo::posdemo
