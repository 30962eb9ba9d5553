// Start-up benchmark: in alternating rounds against one demo POS server (the sample restaurant),
// (a) a bare Material window and (b) the tabivo client start as fresh processes, offscreen. Each
// is timed from just before the process is started to its "first frame" console line, and the
// client also to the last answer of the full data set. Prints each round, the medians and the
// ratios (goals: first frame at most 1.5x the bare window; data at most 100 ms after the frame).
//
//   bench_startup [--rounds 7]
#include "bare_window.h"
#include "demo_server.h"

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
#include <ctime>
#include <map>
#include <vector>

namespace {

// The handler lines that mark the answers of one full data set.
const QStringList kAnswerLines = {"listen_getEmployee........done",         "listen_getTableGroup........done",
                                  "listen_getTables........done",           "listen_getStoreSetting",
                                  "listen_getMenuItems........done",        "listen_getModifier........done",
                                  "listen_getRequiredModifier........done", "listen_getBestSeller........done",
                                  "listen_getBestMenuGroup........done"};

// A step of the start as the probe reports it: wall clock since the spawn and the process's
// processor time, both in ms.
struct Mark
{
    double wall = 0;
    double cpu = 0;
};

struct Timing
{
    double firstFrame = -1;
    double loaded = -1;
    std::map<QString, Mark> marks;
};

double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// "startup mark <step> <monotonic ms> <processor ms>"
void readMark(const QString &line, double spawnedAt, Timing &timing)
{
    const QStringList parts = line.split(QLatin1Char(' '));
    if (parts.size() != 5 || !line.startsWith(QLatin1String("startup mark ")))
        return;
    timing.marks[parts[2]] = Mark{parts[3].toDouble() - spawnedAt, parts[4].toDouble()};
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
    const double spawnedAt = monotonicMs();
    child.start(program, arguments);
    while ((timing.firstFrame < 0 || !answers.isEmpty()) && clock.elapsed() < 30000) {
        if (!child.canReadLine() && !child.waitForReadyRead(100))
            continue;
        while (child.canReadLine()) {
            const QString line = QString::fromUtf8(child.readLine()).trimmed();
            const double now = clock.nsecsElapsed() / 1e6;
            if (line == QLatin1String("first frame"))
                timing.firstFrame = now;
            readMark(line, spawnedAt, timing);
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

double medianOf(const std::vector<Timing> &timings, double Timing::*field)
{
    std::vector<double> values;
    for (const Timing &timing : timings)
        values.push_back(timing.*field);
    return median(values);
}

double medianMark(const std::vector<Timing> &timings, const char *step, double Mark::*field)
{
    std::vector<double> values;
    for (const Timing &timing : timings) {
        const auto found = timing.marks.find(QString::fromLatin1(step));
        if (found != timing.marks.end())
            values.push_back(found->second.*field);
    }
    return values.empty() ? -1 : median(values);
}

// Where the time goes: each step's median wall clock since the spawn and processor time, both
// sides (a step the bare window does not have shows "-").
void printSteps(const std::vector<Timing> &bare, const std::vector<Timing> &ours)
{
    std::printf("%-14s %22s %22s\n", "step", "bare wall / cpu (ms)", "tabivo wall / cpu (ms)");
    for (const char *step : {"main", "application", "notifications", "store", "created", "loaded", "frame"}) {
        const auto cell = [step](const std::vector<Timing> &side) {
            const double wall = medianMark(side, step, &Mark::wall), cpu = medianMark(side, step, &Mark::cpu);
            return wall < 0 ? QStringLiteral("-") : QStringLiteral("%1 / %2").arg(wall, 0, 'f', 1).arg(cpu, 0, 'f', 1);
        };
        std::printf("%-14s %22s %22s\n", step, qPrintable(cell(bare)), qPrintable(cell(ours)));
    }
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
    const QString address = tabivo::bench::startDemoServer(server);
    QTemporaryDir configHome;
    if (address.isEmpty() || !writeOptions(configHome.path(), address)) {
        std::fprintf(stderr, "bench_startup: the demo server did not start\n");
        return 1;
    }
    const QProcessEnvironment environment = childEnvironment(configHome.path());
    const QString self = QCoreApplication::applicationFilePath();
    const QString client = QCoreApplication::applicationDirPath() + "/tabivo";
    runOnce(client, {}, environment, kAnswerLines); // warm-up: disk cache, the server's answers
    std::vector<Timing> bare, ours;
    for (int round = 0; round < rounds; ++round) {
        bare.push_back(runOnce(self, {"--bare"}, environment, {}));
        ours.push_back(runOnce(client, {}, environment, kAnswerLines));
        std::printf("round %d: bare window first frame %.1f ms; tabivo first frame %.1f ms, data loaded %.1f ms\n",
                    round + 1, bare.back().firstFrame, ours.back().firstFrame, ours.back().loaded);
    }
    server.terminate();
    server.waitForFinished(5000);
    printSteps(bare, ours);
    const double bareMedian = medianOf(bare, &Timing::firstFrame), frameMedian = medianOf(ours, &Timing::firstFrame);
    std::printf("first frame: bare window median %.1f ms, tabivo median %.1f ms, ratio %.2f (goal at most 1.5)\n",
                bareMedian, frameMedian, frameMedian / bareMedian);
    const double bareCpu = medianMark(bare, "frame", &Mark::cpu), oursCpu = medianMark(ours, "frame", &Mark::cpu);
    std::printf("processor time to first frame: bare window median %.1f ms, tabivo median %.1f ms, ratio %.2f\n",
                bareCpu, oursCpu, oursCpu / bareCpu);
    std::vector<double> afterFrame;
    for (const Timing &timing : ours)
        afterFrame.push_back(timing.loaded - timing.firstFrame);
    std::printf("data loaded: tabivo median %.1f ms from process start, %.1f ms after its first frame "
                "(goal at most 100)\n",
                medianOf(ours, &Timing::loaded), median(afterFrame));
    return 0;
}
