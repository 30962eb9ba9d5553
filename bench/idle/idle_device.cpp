/*
 * Runs one device inside the calling process and measures what it costs while nobody touches it. A
 * bare window comes from inline QML; the other devices get a store set up for their role, load the
 * real Main.qml, wait for the server's data and press the power button to reach their page. Both
 * paths end in the same measurement, which fills the caller's figures. Failing to reach the screen
 * returns false before any figure is written.
 */
#include "idle_device.h"

#include "app_shell.h"
#include "bell_sound.h"
#include "haptics.h"
#include "local_time_zone.h"
#include "qml_registration.h"
#include "recording_notification_service.h"
#include "screen_services.h"
#include "tick_census.h"
#include "vantro15store.h"

#include <QEventLoop>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <QtQml/qqmlextensionplugin.h>

#include <sys/resource.h>

Q_IMPORT_QML_PLUGIN(TabivoPlugin)

namespace tabivo::bench {

namespace {

constexpr int kSettleMs = 3000;

// User plus system time of the whole process, so work on every thread counts, not just the GUI
// thread's. 2 s and 500000 µs convert to 2500 ms.
double processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Depth-first over the visual tree, root included; the first match wins, and null means no item
// has that name yet, which lets callers poll it.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

int countClass(QQuickItem *root, const char *prefix)
{
    // A prefix is compared because QML adds a generated suffix to the class names of its types.
    int count = QString::fromLatin1(root->metaObject()->className()).startsWith(QLatin1String(prefix)) ? 1 : 0;
    for (QQuickItem *child : root->childItems())
        count += countClass(child, prefix);
    return count;
}

// Runs the event loop without polling (QTest::qWait wakes every 10 ms, which would be counted).
void idleFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Watches the window for `seconds` without touching it.
void watch(QQuickWindow *window, int seconds, IdleFigures &figures)
{
    TickCensus census(window);
    // Start-up work must die down first, or it would be charged to the idle window.
    idleFor(kSettleMs);
    census.start();
    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = processCpuMs();
    idleFor(seconds * 1000);
    figures.cpuMs = processCpuMs() - cpuBefore;
    // The measured length, not the requested one: a coarse timer may fire slightly early or late,
    // and the share of a core is computed from this.
    figures.seconds = wall.nsecsElapsed() / 1e9;
    census.stop();
    figures.frames = census.frames();
    figures.timers = census.topTimers(8);
}

bool runBare(int seconds, IdleFigures &figures)
{
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
ApplicationWindow {
    width: 1280
    height: 800
    visible: true
    ToolButton { anchors.centerIn: parent; text: "start" }
}
)");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window || !QTest::qWaitForWindowExposed(window))
        return false;
    watch(window, seconds, figures);
    return true;
}

// Must run before the QML loads, so the screens start with the server and role already set.
void prepare(Vantro15Store &store, const QString &device, const QString &server)
{
    store.preferences().write(QStringLiteral("server"), server);
    store.preferences().write(QStringLiteral("appType"), qint64(device == QLatin1String("kiosk") ? 0 : 1));
    if (device == QLatin1String("kitchen")) {
        for (int printer = 0; printer < 12; ++printer)
            store.setPrintSetting(printer, true);
    }
    store.preferences().sync();
}

} // namespace

bool runIdleDevice(const QString &device, const QString &server, const QString &configDir, int seconds,
                   IdleFigures &figures)
{
    if (device == QLatin1String("bare"))
        return runBare(seconds, figures);
    readLocalTimeZoneOnce(); // as the client's start does
    Vantro15Store store(configDir + QStringLiteral("/tabivo.json"));
    prepare(store, device, server);
    AppShell shell;
    RecordingNotificationService notifications;
    RecordingHaptics haptics;
    BellSound bell;
    ScreenServices services(store, notifications, haptics, bell);
    registerQmlTypes(&store, &shell, &services);
    // Declared after the objects registered with QML, so it is destroyed first and no binding
    // outlives them.
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tabivo/Main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window || !QTest::qWaitForWindowExposed(window))
        return false;
    const bool kiosk = device == QLatin1String("kiosk");
    // The wait also guarantees that the table list is not empty when its first entry is taken
    // below.
    if (!QTest::qWaitFor(
            [&] { return store.isConnected() && !store.tableMasters().isEmpty() && !store.menuItems().isEmpty(); },
            30000))
        return false;
    if (kiosk)
        store.chooseKioskTable(*store.tableMasters().first().mTableMasterID);
    QQuickItem *power = findItem(window->contentItem(), QStringLiteral("powerButton"));
    if (!power)
        return false;
    QMetaObject::invokeMethod(power, "clicked");
    const QString page = kiosk ? QStringLiteral("TabivoPage") : QStringLiteral("OrderViewPage");
    if (!QTest::qWaitFor([&] { return findItem(window->contentItem(), page) != nullptr; }, 20000))
        return false;
    watch(window, seconds, figures);
    // Counted after the measurement, so walking the tree adds nothing to the processor time.
    figures.tiles = countClass(window->contentItem(), "OrderListTile");
    return true;
}

} // namespace tabivo::bench
