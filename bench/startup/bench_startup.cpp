// Start-up benchmark: in alternating rounds against one demo POS server (the sample restaurant),
// (a) a bare Material window and (b) the tabivo client start as fresh processes, offscreen. Each
// is timed from just before the process is started to its "first frame" console line, and the
// client also to the last answer of the full data set. Prints each round, the medians and the
// ratios (goals: first frame at most 1.5x the bare window; data at most 100 ms after the frame).
//
//   bench_startup [--rounds 7]
#include "bare_window.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The handler lines that mark the answers of one full data set.
const QStringList kAnswerLines = {"listen_getEmployee........done",         "listen_getTableGroup........done",
                                  "listen_getTables........done",           "listen_getStoreSetting",
                                  "listen_getMenuItems........done",        "listen_getModifier........done",
                                  "listen_getRequiredModifier........done", "listen_getBestSeller........done",
                                  "listen_getBestMenuGroup........done"};

struct Timing
{
    double firstFrame = -1;
    double loaded = -1;
};

QString startServer(QProcess &server)
{
    server.start(QCoreApplication::applicationDirPath() + "/tabivo-pos-demo",
                 {"--port", "0", "--admin-port", "0", "--quiet"});
    const QRegularExpression hubLine(QStringLiteral("hub (http://\\S+) control"));
    QByteArray text;
    while (server.waitForReadyRead(60000)) {
        text += server.readAllStandardOutput();
        const auto match = hubLine.match(QString::fromUtf8(text));
        if (match.hasMatch())
            return QUrl(match.captured(1)).authority();
    }
    return QString();
}

QProcessEnvironment childEnvironment(const QString &configHome)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_CONTROLS_STYLE", "Material");
    environment.insert("TABIVO_STARTUP_PROBE", "1");
    environment.insert("XDG_CONFIG_HOME", configHome);
    return environment;
}

// Runs one process until its first frame and, when `answers` is not empty, all of them.
Timing runOnce(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
               QStringList answers)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    Timing timing;
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    while ((timing.firstFrame < 0 || !answers.isEmpty()) && clock.elapsed() < 30000) {
        if (!child.canReadLine() && !child.waitForReadyRead(100))
            continue;
        while (child.canReadLine()) {
            const QString line = QString::fromUtf8(child.readLine()).trimmed();
            const double now = clock.nsecsElapsed() / 1e6;
            if (line == QLatin1String("first frame"))
                timing.firstFrame = now;
            answers.removeIf([&line](const QString &answer) { return line.startsWith(answer); });
            if (answers.isEmpty() && timing.loaded < 0)
                timing.loaded = now;
        }
    }
    if (!answers.isEmpty())
        std::fprintf(stderr, "bench_startup: no %s\n", qPrintable(answers.join(", ")));
    child.kill();
    child.waitForFinished(5000);
    return timing;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

bool writeOptions(const QString &configHome, const QString &address)
{
    QDir().mkpath(configHome + "/Tabivo/tabivo");
    QFile file(configHome + "/Tabivo/tabivo/tabivo.json");
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("{\"server\":\"" + address.toUtf8() + "\",\"appType\":2}");
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return runBareWindow(argc, argv);
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"rounds", "Rounds per side.", "n", "7"});
    parser.process(app);
    const int rounds = parser.value("rounds").toInt();

    QProcess server;
    const QString address = startServer(server);
    QTemporaryDir configHome;
    if (address.isEmpty() || !writeOptions(configHome.path(), address)) {
        std::fprintf(stderr, "bench_startup: the demo server did not start\n");
        return 1;
    }
    const QProcessEnvironment environment = childEnvironment(configHome.path());
    const QString self = QCoreApplication::applicationFilePath();
    const QString client = QCoreApplication::applicationDirPath() + "/tabivo";
    runOnce(client, {}, environment, kAnswerLines); // warm-up: disk cache, the server's answers
    std::vector<double> bare, frame, loaded, afterFrame;
    for (int round = 0; round < rounds; ++round) {
        bare.push_back(runOnce(self, {"--bare"}, environment, {}).firstFrame);
        const Timing ours = runOnce(client, {}, environment, kAnswerLines);
        frame.push_back(ours.firstFrame);
        loaded.push_back(ours.loaded);
        afterFrame.push_back(ours.loaded - ours.firstFrame);
        std::printf("round %d: bare window first frame %.1f ms; tabivo first frame %.1f ms, data loaded %.1f ms\n",
                    round + 1, bare.back(), frame.back(), loaded.back());
    }
    server.terminate();
    server.waitForFinished(5000);
    const double bareMedian = median(bare), frameMedian = median(frame);
    std::printf("first frame: bare window median %.1f ms, tabivo median %.1f ms, ratio %.2f (goal at most 1.5)\n",
                bareMedian, frameMedian, frameMedian / bareMedian);
    std::printf("data loaded: tabivo median %.1f ms from process start, %.1f ms after its first frame "
                "(goal at most 100)\n",
                median(loaded), median(afterFrame));
    return 0;
}
