// Our client against our server over loopback, for one transport at a time.
#pragma once

#include <hub_connection.h>
#include <hub_server.h>

#include <QCoroTask>
#include <QTest>

#include <memory>

namespace loopback {

using namespace tabivo::signalr;
namespace json = tabivo::json;

// Every JSON kind, with an integer and a real of the same value side by side.
inline json::Array everyKind()
{
    // The text holds a non-ASCII letter and two characters that JSON must escape, a quote and a
    // line break. The list also nests an array and an object, with an empty array inside the
    // latter.
    return {json::Value(),
            json::Value(true),
            json::Value(7),
            json::Value(7.0),
            json::Value("tëxt \"q\"\n"),
            json::Value(json::Array{json::Value(1), json::Value(2.5)}),
            json::Value(json::Object{{"b", json::Value(1)}, {"a", json::Value(json::Array{})}})};
}

inline json::Array owned(const json::DomArray &args)
{
    json::Array copy;
    for (json::Element arg : args)
        copy.push_back(json::toValue(arg));
    return copy;
}

struct Fixture
{
    // The same timer source goes to server and client, so a test that passes a manual clock moves
    // both ends together.
    explicit Fixture(TransportTypes transports = allTransports, const std::shared_ptr<TimerSource> &timers = {})
        : server(QStringLiteral("/core/vantro"), timers)
    {
        // Reads both arguments as 64-bit integers, so 2 and 3 give the integer 5.
        server.on(QStringLiteral("Add"), [](const QString &, const json::DomArray &args) {
            return json::Value(std::int64_t(args.at(0).get_int64().value()) + args.at(1).get_int64().value());
        });
        server.on(QStringLiteral("Fail"),
                  [](const QString &, const json::DomArray &) -> json::Value { throw HubError("Bad input"); });
        // Returns the whole argument list as one array, even for a single argument.
        server.on(QStringLiteral("Echo"),
                  [](const QString &, const json::DomArray &args) { return json::Value(owned(args)); });
        // On failure QVERIFY returns from the constructor, and client stays null.
        QVERIFY(server.listen());
        // The port is known once the server listens, so the client is built after that. The path
        // has to match the one given to the server.
        client = std::make_unique<HubConnection>(
            QUrl(QStringLiteral("http://127.0.0.1:%1/core/vantro").arg(server.port())), timers);
        client->setTransports(transports);
    }

    // Declared before the client, so the client is destroyed first, while its server still exists.
    HubServer server;
    std::unique_ptr<HubConnection> client;
};

} // namespace loopback
