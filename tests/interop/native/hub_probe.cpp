// Runs one scripted scenario with our hub client, for the interop tests to compare with the
// reference client. Prints "ok" when every step gave the expected answer, else "failed: <why>"
// and exits with 1.
#include <hub_connection.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

using namespace tabivo::signalr;
namespace json = tabivo::json;

namespace {

// The list is built afresh on each call, because the Echo step uses it twice: once as the
// arguments and once as the expected result. It mixes a non-ASCII text, an empty nested array and
// an object whose keys are not in alphabetical order.
json::Array everyKind()
{
    return {json::Value(),
            json::Value(true),
            json::Value(7),
            json::Value(2.5),
            json::Value("tëxt"),
            json::Value(json::Array{json::Value(1), json::Value(2.5)}),
            json::Value(json::Object{{"b", json::Value(1)}, {"a", json::Value(json::Array{})}})};
}

json::Array pushArguments()
{
    json::Object object;
    object.emplace_back("k", json::Value(json::Array{json::Value(true)}));
    return {json::Value(std::string("x")), json::Value(1), json::Value(std::move(object))};
}

// Throwing unwinds the remaining steps up to run(), which prints `what` after "failed: ", so a
// wrong sum shows as "failed: Add".
void expect(bool condition, const char *what)
{
    if (!condition)
        throw std::runtime_error(what);
}

// The same steps as the reference client's run in hub-differential.test.mjs.
QCoro::Task<void> differential(HubConnection &client)
{
    bool pushed = false;
    // Registered before start(), so no push can arrive without a handler. Each parsed argument is
    // turned into a json::Value because send() takes an array of its own.
    client.on(QString::fromLatin1("pushed"), [&](const json::DomArray &args) {
        json::Array copy;
        for (json::Element arg : args)
            copy.push_back(json::toValue(arg));
        pushed = true;
        client.send(QString::fromLatin1("Pushed"), std::move(copy));
    });
    co_await client.start();
    // (GCC 12 cannot keep a braced list alive across co_await in one expression.)
    json::Array addends{json::Value(2), json::Value(3)};
    const json::Value sum = co_await client.invoke(QString::fromLatin1("Add"), std::move(addends));
    expect(sum == json::Value(5), "Add");
    const json::Value echoed = co_await client.invoke(QString::fromLatin1("Echo"), everyKind());
    expect(echoed == json::Value(everyKind()), "Echo");
    json::Array fired{json::Value(true), json::Value(2.5)};
    co_await client.send(QString::fromLatin1("Fire"), std::move(fired));
    co_await client.invoke(QString::fromLatin1("PushMe"), pushArguments());
    // This holds only if the push is handled before the PushMe call completes. The test server
    // sends the push first and returns its result afterwards.
    expect(pushed, "pushed");
    bool failed = false;
    // Only a HubError counts as the expected answer. Another exception type passes through to
    // run() and fails the scenario.
    try {
        co_await client.invoke(QString::fromLatin1("Fail"), {});
    } catch (const HubError &) {
        failed = true;
    }
    expect(failed, "Fail");
    co_await client.stop();
}

// The name must match exactly. An unknown or empty name falls through to all transports.
TransportTypes transportFrom(const QString &name)
{
    for (auto type : {TransportType::WebSockets, TransportType::ServerSentEvents, TransportType::LongPolling})
        if (transportName(type) == name)
            return type;
    return allTransports;
}

// `url` and `transport` are taken by value because main() passes temporaries, and the coroutine
// still needs them after its first suspension.
QCoro::Task<void> run(QCoreApplication &app, QUrl url, QString transport)
{
    HubConnection client(url);
    client.setTransports(transportFrom(transport));
    int status = 0;
    try {
        co_await differential(client);
        std::puts("ok");
    } catch (const std::exception &error) {
        std::printf("failed: %s\n", error.what());
        status = 1;
    }
    std::fflush(stdout);
    app.exit(status);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.addOptions({{"url", "Hub URL.", "url"}, {"transport", "Transport name.", "name", "WebSockets"}});
    options.process(app);
    // Ends a run that hangs in an await: after 20 seconds it reports a failure and exits with 1.
    QTimer::singleShot(20000, &app, [&app] {
        std::puts("failed: timed out");
        app.exit(1);
    });
    auto task = run(app, QUrl(options.value("url")), options.value("transport"));
    return app.exec();
}
