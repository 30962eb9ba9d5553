// Full data set benchmark: one demo POS server with a large restaurant (a picture menu and many
// open order entries); in turns, a fresh Tabivo store connects and loads everything (records
// read, filtered and stored), and the reference client in Node connects and receives the same
// answers (parsed from JSON only). Each side is timed from the start of its connection to the
// last answer handled. Prints the medians and the ratio (ours / reference; goal: at most 1).
//
//   bench_hublink [--rounds 5] [--menu-items 300] [--open-orders 200] [--order-entries 2000]
#include "console.h"
#include "demo_server.h"
#include "vantro15store.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Handler lines that mark the answers of one full data set (menu groups come twice: the table
// load asks for them again).
const QStringList kAnswerLines = {"listen_getEmployee........done",         "listen_getTableGroup........done",
                                  "listen_getTables........done",           "listen_getStoreSetting",
                                  "listen_getMenuItems........done",        "listen_getModifier........done",
                                  "listen_getRequiredModifier........done", "listen_getBestSeller........done",
                                  "listen_getBestMenuGroup........done",    "listen_getCurrentOrders........done"};

struct Options
{
    int rounds = 5;
    QStringList serverArguments;
};

Options parseOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions({{"rounds", "Rounds per side.", "n", "5"},
                       {"menu-items", "Generated menu items.", "n", "300"},
                       {"open-orders", "Generated open orders.", "n", "200"},
                       {"order-entries", "Generated order entries.", "n", "2000"}});
    parser.process(arguments);
    Options options;
    options.rounds = parser.value("rounds").toInt();
    options.serverArguments = {"--menu-items",    parser.value("menu-items"),
                               "--open-orders",   parser.value("open-orders"),
                               "--order-entries", parser.value("order-entries")};
    return options;
}

double ourRound(const QString &address)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tabivo.json");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("{\"server\":\"" + address.toUtf8() + "\"}");
    file.close();

    QStringList pending = kAnswerLines;
    int groupLoads = 0;
    tabivo::setConsoleSink([&](const QString &line) {
        if (line == QLatin1String("listen_getMenuGroup........done"))
            ++groupLoads;
        pending.removeIf([&line](const QString &answer) { return line.startsWith(answer); });
    });
    QElapsedTimer clock;
    clock.start();
    auto store = std::make_unique<Vantro15Store>(path);
    store->mainStartTask();
    while ((!pending.isEmpty() || groupLoads < 2) && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double elapsed = clock.nsecsElapsed() / 1e6;
    store.reset();
    QCoreApplication::processEvents();
    tabivo::setConsoleSink(nullptr);
    return pending.isEmpty() ? elapsed : -1;
}

double referenceRound(const QString &hubUrl)
{
    QProcess node;
    node.start("node", {QStringLiteral(TABIVO_SOURCE_DIR "/bench/hublink/reference_load.mjs"), hubUrl, "1"});
    node.waitForFinished(120000);
    const QString out = QString::fromUtf8(node.readAllStandardOutput());
    const auto match = QRegularExpression(QStringLiteral("reference ([0-9.]+)")).match(out);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const Options options = parseOptions(QCoreApplication::arguments());
    QProcess server;
    const QString hubUrl = tabivo::bench::startDemoServerHub(server, options.serverArguments);
    if (hubUrl.isEmpty()) {
        std::fprintf(stderr, "bench_hublink: the demo server did not start\n");
        return 1;
    }
    const QString address = QUrl(hubUrl).authority();
    std::vector<double> ours, reference;
    ourRound(address); // warm-up: the server builds its answers once
    for (int round = 0; round < options.rounds; ++round) {
        ours.push_back(ourRound(address));
        reference.push_back(referenceRound(hubUrl));
        std::printf("round %d: tabivo %.1f ms, reference %.1f ms\n", round + 1, ours.back(), reference.back());
    }
    server.terminate();
    server.waitForFinished(5000);
    const double ourMedian = median(ours), referenceMedian = median(reference);
    std::printf("full data set (%s): tabivo median %.1f ms, reference median %.1f ms, ratio %.2f\n",
                qPrintable(options.serverArguments.join(' ')), ourMedian, referenceMedian,
                referenceMedian > 0 ? ourMedian / referenceMedian : 0.0);
    return 0;
}
