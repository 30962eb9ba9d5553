// The demo POS server as the peer of a store under test: in-process, on a free loopback port,
// with helpers to read what each client invoked and to change the sample restaurant.
#pragma once

#include "demo_server.h"
#include "restaurant_data.h"

#include <QTcpServer>
#include <QTest>

#include <memory>

namespace testsupport {

namespace posdemo = tabivo::posdemo;
namespace json = tabivo::json;

// A port nobody listens on right now.
inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

inline posdemo::RestaurantData sampleRestaurant()
{
    QString error;
    auto data = posdemo::loadRestaurant(posdemo::defaultDataFile(), &error);
    if (!data)
        qFatal("cannot load the sample restaurant: %s", qPrintable(error));
    return std::move(*data);
}

// Sets `key` of a JSON object (appends it when missing).
inline void setMember(json::Value &object, const std::string &key, json::Value value)
{
    for (auto &member : object.toObject()) {
        if (member.first == key) {
            member.second = std::move(value);
            return;
        }
    }
    object.toObject().emplace_back(key, std::move(value));
}

class DemoPeer
{
public:
    explicit DemoPeer(quint16 port = 0) { start(port); }

    bool start(quint16 port)
    {
        m_server = std::make_unique<posdemo::DemoServer>(sampleRestaurant());
        QString error;
        if (!m_server->start(QHostAddress::LocalHost, port, 0, &error)) {
            m_server.reset();
            return false;
        }
        m_port = m_server->hubPort();
        return true;
    }
    // Goes away as a crashed or switched-off POS would: listening ends, connections drop.
    void stop() { m_server.reset(); }

    posdemo::DemoServer &server() { return *m_server; }
    quint16 port() const { return m_port; }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

    // Method names each connection invoked, in order, one list per connection ever seen.
    QList<QStringList> invokedMethods() const;
    // The arguments of each invocation of `connection`, as compact JSON texts.
    QStringList invokedArguments(int connection) const;
    int connectedCount() const { return int(m_server->hub().connectionIds().size()); }

private:
    std::unique_ptr<posdemo::DemoServer> m_server;
    quint16 m_port = 0;
};

inline QList<QStringList> DemoPeer::invokedMethods() const
{
    QList<QStringList> result;
    const json::Value log = m_server->invocations().toJson();
    for (const json::Value &client : log.find("connections")->toArray()) {
        QStringList methods;
        for (const json::Value &call : client.find("invocations")->toArray())
            methods << QString::fromStdString(call.find("method")->toString());
        result << methods;
    }
    return result;
}

inline QStringList DemoPeer::invokedArguments(int connection) const
{
    QStringList result;
    const json::Value log = m_server->invocations().toJson();
    const json::Value &client = log.find("connections")->toArray().at(connection);
    for (const json::Value &call : client.find("invocations")->toArray())
        result << QString::fromStdString(json::write(*call.find("arguments")));
    return result;
}

} // namespace testsupport
