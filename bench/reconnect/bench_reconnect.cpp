// Memory over many connection attempts: a Vantro15Store against a demo POS server (its own
// process) that closes every connection right after the handshake. The store's hub clock is
// this program's, so every back-off wait is passed over at once, while each attempt itself
// (negotiation, WebSocket upgrade, handshake, close) runs over real loopback sockets. Prints the
// client's resident memory after the first checkpoint and after all attempts, and the growth
// between the two with its share per attempt (goal: under 1 MB in all).
//
//   bench_reconnect [--attempts 10000] [--checkpoint 1000]
#include "console.h"
#include "demo_server.h"
#include "vantro15store.h"

#include <hub_connection.h>
#include <pending_call.h>
#include <timer_source.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

using tabivo::signalr::HubConnection;
using tabivo::signalr::HubConnectionState;

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// The link waits for its next attempt and for nothing else.
bool waitingForRetry(const Vantro15Store &store)
{
    return Vantro15Store::hubConnection && Vantro15Store::hubConnection->state() == HubConnectionState::Disconnected
        && store.hasPendingRestart() && HubConnection::startsInFlight() == 0
        && tabivo::signalr::PendingCall::waitingCount() == 0;
}

struct Run
{
    int attempts = 10000;
    int checkpoint = 1000;
    int closes = 0;
    double atCheckpoint = 0;
    double atEnd = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{"attempts", "Connection attempts in all.", "n", "10000"},
                       {"checkpoint", "Attempts before the first reading.", "n", "1000"}});
    parser.process(app);
    Run run;
    run.attempts = parser.value("attempts").toInt();
    run.checkpoint = parser.value("checkpoint").toInt();

    QProcess server;
    // Every connection is closed right after its handshake.
    const QString address = tabivo::bench::startDemoServer(server, {"--fault", "closeAfterHandshake"});
    if (address.isEmpty()) {
        std::fprintf(stderr, "bench_reconnect: the demo server did not start\n");
        return 1;
    }
    QTemporaryDir dir;
    QFile preferences(dir.filePath("tabivo.json"));
    preferences.open(QIODevice::WriteOnly);
    preferences.write("{\"server\":\"" + address.toUtf8() + "\"}");
    preferences.close();

    tabivo::setConsoleSink([&run](const QString &line) {
        if (line.startsWith(QLatin1String("====================  DisConnected")))
            ++run.closes;
    });
    auto clock = std::make_shared<tabivo::signalr::ManualTimerSource>();
    auto store = std::make_unique<Vantro15Store>(preferences.fileName());
    store->setHubTimerSource(clock);
    QElapsedTimer elapsed;
    elapsed.start();
    store->mainStartTask();

    // Between attempts: readings at the checkpoints, then the clock moved on to the retry.
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (!waitingForRetry(*store))
            return;
        if (run.closes >= run.checkpoint && run.atCheckpoint == 0)
            run.atCheckpoint = residentMiB();
        if (run.closes >= run.attempts || elapsed.elapsed() > 1800000) {
            run.atEnd = residentMiB();
            QCoreApplication::quit();
            return;
        }
        clock->advance(*clock->nextDue() - clock->now());
    });
    driver.start(1);
    QCoreApplication::exec();
    const double seconds = elapsed.elapsed() / 1000.0;
    store.reset();
    tabivo::setConsoleSink(nullptr);
    server.terminate();
    server.waitForFinished(5000);

    const double growth = run.atEnd - run.atCheckpoint;
    std::printf("attempts: %d in %.1f s (%.2f ms each)\n", run.closes, seconds, seconds * 1000.0 / run.closes);
    std::printf("resident memory after %d attempts: %.1f MiB\n", run.checkpoint, run.atCheckpoint);
    std::printf("resident memory after %d attempts: %.1f MiB\n", run.closes, run.atEnd);
    std::printf("growth: %.2f MiB, %.1f bytes per attempt (goal: under 1 MB in all)\n", growth,
                growth * 1024 * 1024 / std::max(1, run.closes - run.checkpoint));
    return run.closes >= run.attempts ? 0 : 1;
}
