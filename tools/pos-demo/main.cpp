// tabivo-pos-demo: builds the demo POS server from the command line and runs it until
// SIGINT or SIGTERM.
#include "demo_server.h"
#include "server_log.h"
#include "server_options.h"
#include "shutdown_signals.h"

#include <QCoreApplication>

#include <cstdio>

using namespace tabivo::posdemo;

namespace {

// The closure holds its own copy of the options, so it stays usable after this function returns;
// each call reads the file afresh and applies the same enlargement.
DemoServer::DataSource dataSource(const ServerOptions &options)
{
    return [options](QString *error) -> std::optional<RestaurantData> {
        const QString file = options.dataFile.isEmpty() ? defaultDataFile() : options.dataFile;
        std::optional<RestaurantData> data = loadRestaurant(file, error);
        if (data)
            applyLargeData(*data, options.large);
        return data;
    };
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tabivo-pos-demo"));
    const ServerOptions options = parseServerOptions(QCoreApplication::arguments());
    setQuietLog(options.quiet);

    QString error;
    const DemoServer::DataSource source = dataSource(options);
    // The first load happens here, before a server exists, so a failed load ends the program with
    // status 1 and the loader's reason on stderr.
    std::optional<RestaurantData> data = source(&error);
    if (!data) {
        std::fprintf(stderr, "tabivo-pos-demo: %s\n", qPrintable(error));
        return 1;
    }
    DemoServer server(std::move(*data));
    server.setDataSource(source);
    // State keeping is set up before start(), so a failure here stops the program before it begins
    // to serve.
    if (!options.stateFile.isEmpty() && !server.keepStateIn(options.stateFile, &error)) {
        std::fprintf(stderr, "tabivo-pos-demo: %s\n", qPrintable(error));
        return 1;
    }
    server.hub().setKeepAliveInterval(std::chrono::milliseconds(options.keepAliveMs));
    server.hub().setFault(*tabivo::signalr::HubServer::faultFromName(options.fault));
    if (!server.start(options.address, options.port, options.adminPort, &error)) {
        std::fprintf(stderr, "tabivo-pos-demo: %s\n", qPrintable(error));
        return 1;
    }
    // The ports are asked of the started server rather than taken from the options; an admin port
    // of 0 is shown as off.
    const QString control = server.adminPort() == 0
        ? QStringLiteral("off")
        : QStringLiteral("http://127.0.0.1:%1/admin").arg(server.adminPort());
    logLine(QStringLiteral("tabivo-pos-demo: hub http://%1:%2%3 control %4")
                .arg(options.address.toString())
                .arg(server.hubPort())
                .arg(QLatin1String(hubPath), control));

    ShutdownSignals shutdown;
    // Capturing by reference works because the handler runs inside exec() below, while main's
    // locals are still alive.
    QObject::connect(&shutdown, &ShutdownSignals::shutdownRequested, &app, [&](int number) {
        logLine(QStringLiteral("shutting down (signal %1), closing %2 connection(s)")
                    .arg(number)
                    .arg(server.hub().connectionIds().size()));
        // The order matters: closeAll() comes first, then a round of pending events lets work it
        // queued run, and only then is the loop told to end.
        server.hub().closeAll();
        QCoreApplication::processEvents();
        QCoreApplication::quit();
    });
    const int status = QCoreApplication::exec();
    logLine(QStringLiteral("stopped"));
    return status;
}
