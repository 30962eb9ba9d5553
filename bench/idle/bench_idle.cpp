// Idle cost: against one demo POS server (the sample restaurant with 20 generated open orders),
// a bare Material window, a kiosk on the order screen of its fixed table and a kitchen viewer on
// its kitchen view each start as a fresh process (offscreen), reach their screen, settle for 3 s
// and are then left untouched with the link up (keep-alive only). Prints each device's processor
// time over the idle window as a share of one core beside the goal (under 1 %), the frames it
// rendered and what received timer events.
//
//   bench_idle [--seconds 60]
#include "demo_server.h"
#include "idle_device.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>

namespace {

constexpr double kGoalPercent = 1.0;

// The child: one device, its figures on standard output.
int runChild(const QCommandLineParser &parser)
{
    QTemporaryDir config;
    tabivo::bench::IdleFigures figures;
    const QString device = parser.value("device");
    if (!tabivo::bench::runIdleDevice(device, parser.value("server"), config.path(), parser.value("seconds").toInt(),
                                      figures)) {
        std::printf("idle %s: did not reach its screen\n", qPrintable(device));
        return 1;
    }
    const double percent = figures.cpuMs / (figures.seconds * 10.0);
    std::printf("idle %-8s %7.1f ms over %5.1f s = %5.2f %% of one core, %.2fx the goal; %d frames%s\n",
                qPrintable(device), figures.cpuMs, figures.seconds, percent, percent / kGoalPercent, figures.frames,
                device == QLatin1String("kitchen") ? qPrintable(QStringLiteral(", %1 tiles").arg(figures.tiles)) : "");
    for (const QString &line : figures.timers)
        std::printf("    timer events %s\n", qPrintable(line));
    std::fflush(stdout);
    return 0;
}

int runParent(const QCommandLineParser &parser)
{
    QProcess server;
    const QString address = tabivo::bench::startDemoServer(server, {"--open-orders", "20", "--order-entries", "60"});
    if (address.isEmpty()) {
        std::fprintf(stderr, "bench_idle: the demo server did not start\n");
        return 1;
    }
    std::printf("idle window %s s per device (goal: under %.0f %% of one core)\n", qPrintable(parser.value("seconds")),
                kGoalPercent);
    int failures = 0;
    for (const char *device : {"bare", "kiosk", "kitchen"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--device", device, "--server", address, "--seconds", parser.value("seconds")});
        child.waitForFinished(-1);
        failures += child.exitCode() != 0;
    }
    server.terminate();
    server.waitForFinished(5000);
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"seconds", "Idle window per device.", "s", "60"});
    parser.addOption({"device", "Run one device in this process (bare, kiosk, kitchen).", "name"});
    parser.addOption({"server", "Demo POS server address (with --device).", "host:port"});
    parser.process(app);
    return parser.isSet("device") ? runChild(parser) : runParent(parser);
}
