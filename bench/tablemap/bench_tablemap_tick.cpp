// The table map at a tick: a group of 64 opened tables on screen, the store's clock moves one
// minute on so that every cell's time changes, and the time from that change to the next
// rendered frame, offscreen with the software renderer. Printed beside the same frame with
// nothing changed (what the render loop itself costs), the store change alone, and the budget.
#include "app_shell.h"
#include "qml_registration.h"
#include "vantro15store.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(TabivoPlugin)

namespace {

constexpr int kRounds = 60;

void pushOpenedTables(Vantro15Store &store)
{
    std::string list;
    for (int i = 0; i < 64; ++i)
        list += (i ? "," : "") + std::string("{\"tableMasterId\":") + std::to_string(100 + i)
            + ",\"tableGroupId\":1,\"name\":\"T" + std::to_string(i + 1) + "\",\"position\":" + std::to_string(i)
            + ",\"status\":1,\"statusTime\":\"2026-03-02T09:05:00\",\"callStaff\":" + (i % 7 ? "false" : "true")
            + ",\"requestBill\":false}";
    const std::string args = "[[" + list + "]]";
    simdjson::dom::parser parser;
    simdjson::dom::element root = parser.parse(args);
    store.listen_getTables(root.get_array().value());
}

// Milliseconds from `change` to the next frame the window shows.
double timeToFrame(QQuickView &view, const std::function<void()> &change, double *changeMs)
{
    QEventLoop loop;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    change();
    *changeMs = clock.nsecsElapsed() / 1e6;
    view.update();
    loop.exec();
    return clock.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    Vantro15Store store(dir.filePath(QStringLiteral("tabivo.json")));
    tabivo::AppShell shell;
    tabivo::registerQmlTypes(&store, &shell, nullptr);
    pushOpenedTables(store);
    store.selectTableGroup(1);
    QDateTime now(QDate(2026, 3, 2), QTime(10, 30));
    store.setNow(now);

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 800);
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tabivo/tablemap/TableMapGrid.qml")));
    if (view.status() != QQuickView::Ready) {
        std::fprintf(stderr, "bench_tablemap_tick: the table grid did not load\n");
        return 1;
    }
    view.show();
    double ignored = 0;
    for (int i = 0; i < 5; ++i) // warm up: first layout, glyph caches
        timeToFrame(
            view, [] {}, &ignored);

    std::vector<double> idle, tick, change;
    for (int round = 0; round < kRounds; ++round) {
        idle.push_back(timeToFrame(
            view, [] {}, &ignored));
        double changeMs = 0;
        now = now.addSecs(60);
        tick.push_back(timeToFrame(
            view, [&] { store.setNow(now); }, &changeMs));
        change.push_back(changeMs);
    }
    const double budget = 1000.0 / 60.0;
    const double cost = median(tick) - median(idle);
    std::printf("table map tick, 64 opened tables, software renderer, median of %d rounds\n", kRounds);
    std::printf("  store change (tick) alone          %7.3f ms\n", median(change));
    std::printf("  frame with nothing changed         %7.3f ms\n", median(idle));
    std::printf("  frame after the tick               %7.3f ms\n", median(tick));
    std::printf("  tick's cost (after - unchanged)    %7.3f ms\n", cost);
    std::printf("  frame budget                       %7.3f ms   cost / budget %.2f\n", budget, cost / budget);
    std::printf("  goal                               %7.3f ms   cost / goal   %.2f\n", budget / 4,
                cost / (budget / 4));
    return 0;
}
