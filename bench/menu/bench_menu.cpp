// The picture grid with a generated 300-dish menu whose pictures are about 100 KB each, offscreen
// with the software renderer: (a) opening a group of 60 dishes until the first frame that shows
// every visible picture, (b) scrolling the grid from top to bottom at one step per frame, the
// worst frame, (c) the decoded pictures held once scrolling stops. Each figure is printed beside
// its goal and the ratio to it; (a) also beside the store change alone.
#include "app_shell.h"
#include "bell_sound.h"
#include "haptics.h"
#include "menu_data.h"
#include "qml_registration.h"
#include "recording_notification_service.h"
#include "screen_services.h"
#include "thread_clock.h"
#include "vantro15store.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(TabivoPlugin)

namespace {

constexpr char scene[] = R"(import QtQuick
import Tabivo
import Tabivo.Core
Window {
    width: 1280; height: 800; visible: true
    property alias grid: grid
    MenuItemsModel { id: dishes; objectName: "dishes"; store: Store }
    GridMenus { id: grid; objectName: "grid"; anchors.fill: parent; items: dishes }
})";

// The pictures of the grid's delegates: those shown in the viewport (ready or not, and their
// bytes at display size) and those of every live delegate (decoded bytes).
struct Pictures
{
    int visible = 0;
    int visibleReady = 0;
    qint64 visibleDisplayBytes = 0;
    int live = 0;
    qint64 liveBytes = 0;
};

void collect(QQuickItem *item, const QRectF &viewport, QQuickItem *content, Pictures &out)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == QLatin1String("picture")) {
            const QRectF box = child->mapRectToItem(content, child->boundingRect());
            const bool ready = child->property("status").toInt() == 1;
            ++out.live;
            if (ready)
                out.liveBytes += qint64(child->property("implicitWidth").toDouble()
                                        * child->property("implicitHeight").toDouble() * 4);
            if (box.intersects(viewport)) {
                ++out.visible;
                out.visibleDisplayBytes += qint64(child->width() * child->height() * 4);
                out.visibleReady += ready ? 1 : 0;
            }
        }
        collect(child, viewport, content, out);
    }
}

Pictures pictures(QQuickItem *grid)
{
    auto *content = grid->property("contentItem").value<QQuickItem *>();
    const QRectF viewport(0, grid->property("contentY").toDouble(), grid->width(), grid->height());
    Pictures out;
    collect(content, viewport, content, out);
    return out;
}

void waitFor(const std::function<bool()> &done, int timeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The next frame the window puts out, waited for.
void nextFrame(QQuickWindow *window)
{
    bool swapped = false;
    auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    window->update();
    waitFor([&] { return swapped; });
    QObject::disconnect(connection);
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
    tabivo::RecordingNotificationService notifications;
    tabivo::RecordingHaptics haptics;
    tabivo::BellSound bell;
    tabivo::ScreenServices services(store, notifications, haptics, bell);
    tabivo::registerQmlTypes(&store, &shell, &services);

    const QByteArray push = benchmenu::menuPush(300, 60, 100 * 1024);
    simdjson::dom::parser parser;
    const simdjson::dom::element root = parser.parse(push.constData(), size_t(push.size()));
    store.listen_getMenuItems(root.get_array());
    std::printf("menu: %lld dishes, push %.1f MB\n", qlonglong(store.menuItems().size()), push.size() / 1e6);

    QQmlApplicationEngine engine;
    // The module's QML files are found through its folder in the resources.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.loadData(scene);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    auto *grid = window->findChild<QQuickItem *>(QStringLiteral("grid"));
    QObject *dishes = window->findChild<QObject *>(QStringLiteral("dishes"));
    nextFrame(window);

    // (a) Each group once, as a guest opens them one after the other.
    QList<double> opening, modelChange;
    for (int group = 1; group <= 5; ++group) {
        QElapsedTimer timer;
        timer.start();
        modelChange << benchsupport::milliseconds([&] { dishes->setProperty("groupId", group); });
        waitFor([&] {
            const Pictures p = pictures(grid);
            return p.visible > 0 && p.visibleReady == p.visible;
        });
        nextFrame(window);
        opening << timer.nsecsElapsed() / 1e6;
    }
    std::printf("(a) each group in turn:");
    for (const double ms : std::as_const(opening))
        std::printf(" %.1f", ms);
    std::printf(" ms\n");
    std::sort(opening.begin(), opening.end());
    std::sort(modelChange.begin(), modelChange.end());
    std::printf("(a) group of 60 opened to the first frame with its pictures: median %.1f ms, worst %.1f ms "
                "(goal 100 ms: %.2fx); the store-side change alone: median %.2f ms\n",
                opening[2], opening.last(), opening.last() / 100.0, modelChange[2]);

    // (b) Top to bottom, one step per frame, 3 s at 60 frames a second.
    dishes->setProperty("groupId", 1);
    grid->setProperty("contentY", 0);
    nextFrame(window);
    const double bottom = grid->property("contentHeight").toDouble() - grid->height();
    const int steps = 180;
    QList<double> frames;
    for (int step = 1; step <= steps; ++step) {
        const double start = benchsupport::threadMilliseconds();
        grid->setProperty("contentY", bottom * step / steps);
        nextFrame(window);
        frames << benchsupport::threadMilliseconds() - start;
    }
    std::sort(frames.begin(), frames.end());
    std::printf("(b) scrolling, UI-thread processor time per frame over %d frames: median %.2f ms, "
                "p95 %.2f ms, worst %.2f ms (budget 16.7 ms: %.2fx)\n",
                steps, frames[steps / 2], frames[steps * 95 / 100], frames.last(), frames.last() / 16.7);

    // (c) At rest at the bottom, once every picture arrived.
    waitFor([&] {
        const Pictures p = pictures(grid);
        return p.visibleReady == p.visible;
    });
    auto *pictureFeed = engine.singletonInstance<QObject *>(qmlTypeId("Tabivo.Core", 1, 0, "MenuPictures"));
    const auto count = [pictureFeed](const char *method) {
        qint64 value = 0;
        QMetaObject::invokeMethod(pictureFeed, method, Q_RETURN_ARG(qint64, value));
        return value;
    };
    int decodedCount = 0;
    QMetaObject::invokeMethod(pictureFeed, "decodedCount", Q_RETURN_ARG(int, decodedCount));
    const qint64 decoded = count("decodedBytes");
    const Pictures held = pictures(grid);
    // On screen plus one screen of look-ahead, at the size the pictures are shown.
    const double goal = 2.0 * double(held.visibleDisplayBytes);
    std::printf("(c) decoded pictures held in total (any holder): %d pictures, %.2f MB; goal (%d on screen + "
                "one screen ahead, at display size) %.2f MB: %.2fx\n"
                "    of which %d live delegates show %.2f MB; the provider cache lists %.2f MB, %.2f MB of it "
                "held by the cache alone\n",
                decodedCount, decoded / 1e6, held.visible, goal / 1e6, decoded / goal, held.live, held.liveBytes / 1e6,
                count("cachedBytes") / 1e6, count("cacheOnlyBytes") / 1e6);
    return 0;
}
