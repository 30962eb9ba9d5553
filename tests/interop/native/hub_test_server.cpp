// A hub server for the interop tests: our server half with a few test methods. It prints
// "listening <hub url>" once ready and, with --record, one "frame <connection id> <record>" line
// for every record a client sent.
#include <hub_server.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

using namespace tabivo::signalr;
namespace json = tabivo::json;

namespace {

// Copies parsed arguments into values that can be returned as a result or sent on in a push.
json::Array owned(const json::DomArray &args)
{
    json::Array copy;
    for (json::Element arg : args)
        copy.push_back(json::toValue(arg));
    return copy;
}

// Writes by length, so a zero byte does not cut the line short. The flush matters when stdout is a
// pipe, where lines would otherwise wait in the buffer while the reader waits for them.
void printLine(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Starts from no transports and adds one flag per matching name, so "WebSockets,LongPolling" gives
// two. Names are not trimmed, and unknown ones are ignored.
TransportTypes transportsFrom(const QString &list)
{
    TransportTypes types;
    for (const QString &name : list.split(u',', Qt::SkipEmptyParts))
        for (auto type : {TransportType::WebSockets, TransportType::ServerSentEvents, TransportType::LongPolling})
            if (transportName(type) == name)
                types |= type;
    return types;
}

void registerMethods(HubServer &server)
{
    server.on(QStringLiteral("Add"), [](const QString &, const json::DomArray &args) {
        return json::Value(std::int64_t(args.at(0).get_int64().value() + args.at(1).get_int64().value()));
    });
    server.on(QStringLiteral("Echo"),
              [](const QString &, const json::DomArray &args) { return json::Value(owned(args)); });
    // The return type is spelled out because a body that only throws would be deduced as void.
    server.on(QStringLiteral("Fail"),
              [](const QString &, const json::DomArray &) -> json::Value { throw HubError("Bad input"); });
    // The push goes to the calling connection, and is sent before the null result is returned. The
    // probe relies on that order.
    server.on(QStringLiteral("PushMe"), [&server](const QString &id, const json::DomArray &args) {
        server.sendTo(id, QStringLiteral("pushed"), owned(args));
        return json::Value();
    });
    server.on(QStringLiteral("CloseMe"), [&server](const QString &id, const json::DomArray &args) {
        // A missing or non-string first argument leaves the error a null string.
        const QString error = args.size() > 0 && args.at(0).is_string()
            ? QString::fromUtf8(std::string(args.at(0).get_string().value()))
            : QString();
        // Closing waits for the next turn of the event loop, so the handler can return its result
        // first. `id` and `error` are captured by copy because they must outlive this call.
        QTimer::singleShot(0, &server, [&server, id, error] { server.closeConnection(id, error); });
        return json::Value();
    });
    // Silence applies to the server as a whole, not just to the caller, and no method registered
    // here turns it off again.
    server.on(QStringLiteral("GoSilent"), [&server](const QString &, const json::DomArray &) {
        server.setSilent(true);
        return json::Value();
    });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.addOptions(
        {{"port", "Port (0 picks one).", "port", "0"},
         {"path", "Hub path.", "path", "/hub"},
         {"keep-alive-ms", "Server keep-alive interval.", "ms", "15000"},
         {"client-timeout-ms", "Client time-out.", "ms", "30000"},
         {"transports", "Offered transports, comma separated.", "list", "WebSockets,ServerSentEvents,LongPolling"},
         {"record", "Print every record clients send."}});
    options.addHelpOption();
    options.process(app);

    HubServer server(options.value("path"));
    server.setKeepAliveInterval(std::chrono::milliseconds(options.value("keep-alive-ms").toInt()));
    server.setClientTimeout(std::chrono::milliseconds(options.value("client-timeout-ms").toInt()));
    server.setTransports(transportsFrom(options.value("transports")));
    if (options.isSet("record"))
        server.setFrameRecorder([](const QString &id, std::string_view record) {
            // The record is a view with no terminating zero, so its size is passed along with its
            // pointer.
            printLine("frame " + id.toUtf8() + ' ' + QByteArray(record.data(), qsizetype(record.size())));
        });
    // Methods are registered before listen(), so the first client already finds them.
    registerMethods(server);
    if (!server.listen(QHostAddress::LocalHost, quint16(options.value("port").toUInt()))) {
        std::fprintf(stderr, "cannot listen\n");
        return 1;
    }
    // Printed only after listen() succeeded, so a reader may connect at once. The port is asked
    // from the server because --port 0 leaves the choice open.
    printLine(QStringLiteral("listening http://127.0.0.1:%1%2").arg(server.port()).arg(server.hubPath()).toUtf8());
    return app.exec();
}
