// The kitchen view on screen (offscreen, software renderer, rendering on this thread) with 200
// kitchen orders and 2,000 entries: (a) an "orderListUpdateById" push that changes one entry of a
// shown order, from its arrival to the next rendered frame, against reading that push alone
// (simdjson parse plus record reading); (b) one tick of the shared second clock, from the tick to
// the next rendered frame; (c) an "orderList" push of all 200 orders and 2,000 entries (one
// quantity changed) to the next frame with the all-day panel open against it closed, and the
// same for the by-id push of (a). Best of several rounds, thread processor time.
// Goals: (a) at most 2x the reading; (b) under 2 ms; (c) the open panel adds at most a quarter.
#include "app_shell.h"
#include "bell_sound.h"
#include "console.h"
#include "haptics.h"
#include "json_value.h"
#include "qml_registration.h"
#include "recording_notification_service.h"
#include "screen_services.h"
#include "second_clock.h"
#include "thread_clock.h"
#include "vantro15store.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(TabivoPlugin)

using namespace tabivo;
using benchsupport::threadMilliseconds;

namespace {

constexpr int kOrders = 200;
constexpr int kEntriesPerOrder = 10;

json::Value entryMap(int order, int line, double quantity)
{
    OrderEntry e = OrderEntry::blank();
    e.mOrderEntryID = order * 100 + line;
    e.mOrderID = order;
    e.mMenuItemID = 1 + (order + line) % 50;
    e.mMenuItemName = QStringLiteral("Menu item %1").arg(1 + (order + line) % 50);
    e.mQuantity = quantity;
    e.mIsServed = line < 3;
    if (line % 4 == 0) {
        e.mMod1ID = 5;
        e.mMod1Name = QStringLiteral("No onion");
    }
    const QDateTime time(QDate(2026, 12, 15), QTime(11, line));
    e.mOpenOrderTime = time;
    e.mLastEditTime = time;
    e.mServedTime = defaultDateTime();
    return e.toMap();
}

json::Value headerMap(int order)
{
    OrderMaster header = OrderMaster::blank();
    header.mOrderID = order;
    header.mTableID = 1 + order % 40;
    header.mOpenOrderTime = QDateTime(QDate(2026, 12, 15), QTime(10, 59));
    return header.toMap();
}

// Parses `text` and hands its arguments to a store handler, as the hub does.
void deliver(Vantro15Store &store, void (Vantro15Store::*handler)(const json::DomArray &), const std::string &text)
{
    simdjson::dom::parser parser;
    json::Element root = parser.parse(text).value_unsafe();
    (store.*handler)(root.get_array().value_unsafe());
}

// "orderList" with every order; entry 5 of order 3 has `quantity`.
std::string fullPush(double quantity)
{
    json::Array headers, entries;
    for (int order = 1; order <= kOrders; ++order) {
        headers.push_back(headerMap(order));
        for (int line = 0; line < kEntriesPerOrder; ++line)
            entries.push_back(entryMap(order, line, order == 3 && line == 5 ? quantity : 1.0));
    }
    return json::write(json::Value(json::Array{std::move(headers), std::move(entries)}));
}

void feed(Vantro15Store &store)
{
    json::Array items, tables, headers, entries;
    for (int i = 1; i <= 50; ++i)
        items.push_back(
            json::parse(QStringLiteral(R"({"menuItemId":%1,"name":"Menu item %1","price":5.0,"printer1":true})")
                            .arg(i)
                            .toStdString())
                .value());
    for (int i = 1; i <= 40; ++i)
        tables.push_back(
            json::parse(QStringLiteral(R"({"tableMasterId":%1,"name":"T%1","status":1})").arg(i).toStdString())
                .value());
    for (int order = 1; order <= kOrders; ++order) {
        headers.push_back(headerMap(order));
        for (int line = 0; line < kEntriesPerOrder; ++line)
            entries.push_back(entryMap(order, line, 1.0));
    }
    deliver(store, &Vantro15Store::listen_getMenuItems, json::write(json::Value(json::Array{std::move(items)})));
    deliver(store, &Vantro15Store::listen_getTables, json::write(json::Value(json::Array{std::move(tables)})));
    store.setPrintSetting(0, true);
    deliver(store, &Vantro15Store::listen_getCurrentOrders,
            json::write(json::Value(json::Array{std::move(headers), std::move(entries)})));
}

// "orderListUpdateById" for `order` with line 5's quantity set to `quantity`.
std::string byIdPush(int order, double quantity)
{
    json::Array entries;
    for (int line = 0; line < kEntriesPerOrder; ++line)
        entries.push_back(entryMap(order, line, line == 5 ? quantity : 1.0));
    return json::write(json::Value(json::Array{std::int64_t(order), headerMap(order), std::move(entries)}));
}

double readOnly(const std::string &text)
{
    const double start = threadMilliseconds();
    simdjson::dom::parser parser;
    json::Element root = parser.parse(text).value_unsafe();
    const json::DomArray args = root.get_array().value_unsafe();
    QList<OrderEntry> entries;
    const OrderMaster header = OrderMaster::fromJson(args.at(1).value_unsafe());
    // Named first: a range-for over the temporary result would read it after it is gone.
    const json::DomArray lines = args.at(2).get_array().value_unsafe();
    for (json::Element element : lines)
        entries.append(OrderEntry::fromJson(element));
    const double spent = threadMilliseconds() - start;
    return entries.size() + header.mOrderID.value_or(0) > 0 ? spent : 1e300;
}

// Where one frame's time went: the change itself (handlers, model patches, bindings), the
// polish and scene graph sync, and the render up to the swap.
struct FrameCost
{
    double total = 1e300;
    double change = 1e300;
    double polishSync = 1e300;
    double render = 1e300;

    // Keeps the best round by total, with its split.
    void keepBest(const FrameCost &round)
    {
        if (round.total < total)
            *this = round;
    }
};

// Runs `change`, then the event loop until the window has rendered its next frame.
FrameCost toNextFrame(QQuickWindow &window, const std::function<void()> &change)
{
    // Waits blocked, not by polling: the platform holds each frame back up to 5 ms, and a polling
    // wait would count that pause as processor time of the frame.
    QEventLoop wait;
    double changed = 0, synced = 0, swappedAt = 0;
    const auto onSynced =
        QObject::connect(&window, &QQuickWindow::afterSynchronizing, [&] { synced = threadMilliseconds(); });
    const auto onSwapped = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        swappedAt = threadMilliseconds();
        wait.quit();
    });
    const double start = threadMilliseconds();
    change();
    changed = threadMilliseconds();
    window.update(); // a frame even when nothing changed (the idle figure)
    wait.exec();
    QObject::disconnect(onSynced);
    QObject::disconnect(onSwapped);
    return {swappedAt - start, changed - start, synced - changed, swappedAt - synced};
}

// Frames the window renders by itself over `seconds` with nothing changed but the real clock.
int idleFrames(QQuickWindow &window, int seconds)
{
    int frames = 0;
    const auto counter = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++frames; });
    QEventLoop wait;
    QTimer::singleShot(seconds * 1000, &wait, &QEventLoop::quit);
    wait.exec();
    QObject::disconnect(counter);
    return frames;
}

// An item of the visual tree by its object name (a Repeater's items have no QObject parent).
const QQuickItem *findItem(const QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (const QQuickItem *child : item->childItems()) {
        if (const QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

void printCost(const char *what, const FrameCost &cost, const FrameCost &idle)
{
    std::printf("    %-22s total %6.2f ms = change %6.2f + polish/sync %6.2f + render %6.2f;"
                " above the empty frame %6.2f ms\n",
                what, cost.total, cost.change, cost.polishSync, cost.render, cost.total - idle.total);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    setConsoleSink([](const QString &) {});

    QTemporaryDir dir;
    Vantro15Store store(dir.filePath(QStringLiteral("tabivo.json")));
    store.changeAppType(1);
    AppShell shell;
    RecordingNotificationService notifications;
    RecordingHaptics haptics;
    BellSound bell;
    ScreenServices services(store, notifications, haptics, bell);
    registerQmlTypes(&store, &shell, &services);
    feed(store);

    QQuickWindow window;
    window.resize(1280, 800);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Tabivo\nOrderViewPage { width: 1280; height: 800 }", QUrl());
    auto *page = qobject_cast<QQuickItem *>(component.create());
    if (!page) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    page->setParentItem(window.contentItem());
    window.show();
    auto *clock = engine.singletonInstance<SecondClock *>(qmlTypeId("Tabivo.Core", 1, 0, "SecondClock"));
    clock->setFakeTime(QDateTime(QDate(2026, 12, 15), QTime(11, 30)));
    for (int i = 0; i < 5; ++i)
        toNextFrame(window, [] {});

    double reading = 1e300;
    FrameCost pushCost, tickCost, idleCost;
    for (int round = 0; round < 20; ++round) {
        // Order 2 is on screen (the second tile); each round changes its quantity again.
        const std::string push = byIdPush(2, 2.0 + round);
        reading = std::min(reading, readOnly(push));
        pushCost.keepBest(toNextFrame(window, [&] { deliver(store, &Vantro15Store::listen_OrderRefreshById, push); }));
        tickCost.keepBest(toNextFrame(window, [&] { clock->advance(1000); }));
        idleCost.keepBest(toNextFrame(window, [] {}));
    }
    const double ratio = pushCost.total / reading;
    const double ownRatio = (pushCost.total - idleCost.total) / reading;
    std::printf("kitchen view, %d orders + %d entries, software renderer, 1280x800\n", kOrders,
                kOrders * kEntriesPerOrder);
    std::printf("(a) by-id push to next frame %7.2f ms  read push alone %7.2f ms  ratio %6.2fx  goal <= 2x  %s\n",
                pushCost.total, reading, ratio, ratio <= 2 ? "ok" : "MISSED");
    std::printf("    above the empty frame    %7.2f ms  ratio %6.2fx; the empty frame alone is %.2fx the reading\n",
                pushCost.total - idleCost.total, ownRatio, idleCost.total / reading);
    std::printf(
        "(b) clock tick to next frame %7.2f ms  goal < 2 ms  %s;  %.2fx the empty frame, %.3f of the 16.7 ms budget\n",
        tickCost.total, tickCost.total < 2 ? "ok" : "MISSED", tickCost.total / idleCost.total, tickCost.total / 16.7);
    std::printf("    frame with no change     %7.2f ms\n", idleCost.total);
    std::printf("split of the best round of each:\n");
    printCost("(a) push", pushCost, idleCost);
    printCost("(b) tick", tickCost, idleCost);
    printCost("no change", idleCost, idleCost);

    // (c) The same pushes with the all-day panel closed and open, alternating round by round.
    FrameCost fullClosed, fullOpen, byIdClosed, byIdOpen;
    int rows = 0;
    for (int round = 0; round < 20; ++round) {
        for (const bool open : {false, true}) {
            page->setProperty("allDayOpen", open);
            toNextFrame(window, [] {});
            const std::string full = fullPush(open ? 3.0 + round : 40.0 + round);
            (open ? fullOpen : fullClosed).keepBest(toNextFrame(window, [&] {
                deliver(store, &Vantro15Store::listen_getCurrentOrders, full);
            }));
            const std::string byId = byIdPush(2, open ? 80.0 + round : 120.0 + round);
            (open ? byIdOpen : byIdClosed).keepBest(toNextFrame(window, [&] {
                deliver(store, &Vantro15Store::listen_OrderRefreshById, byId);
            }));
            if (const QQuickItem *list = open ? findItem(page, QStringLiteral("allDayList")) : nullptr)
                rows = list->property("count").toInt();
        }
    }
    page->setProperty("allDayOpen", false);
    const double fullRatio = fullOpen.total / fullClosed.total;
    std::printf("(c) all-day panel open against closed (%d dishes listed):\n", rows);
    std::printf("    orderList push (%d orders, %d entries) to next frame: closed %7.2f ms  open %7.2f ms"
                "  ratio %5.2fx  goal <= 1.25x  %s\n",
                kOrders, kOrders * kEntriesPerOrder, fullClosed.total, fullOpen.total, fullRatio,
                fullRatio <= 1.25 ? "ok" : "MISSED");
    std::printf(
        "    by-id push to next frame:                           closed %7.2f ms  open %7.2f ms  ratio %5.2fx\n",
        byIdClosed.total, byIdOpen.total, byIdOpen.total / byIdClosed.total);
    printCost("(c) orderList, closed", fullClosed, idleCost);
    printCost("(c) orderList, open", fullOpen, idleCost);
    printCost("(c) by-id, closed", byIdClosed, idleCost);
    printCost("(c) by-id, open", byIdOpen, idleCost);

    // Left alone on the real clock: one frame per tick at most, nothing in between.
    clock->useRealTime();
    idleFrames(window, 1); // settles
    constexpr int kIdleSeconds = 3;
    const int frames = idleFrames(window, kIdleSeconds);
    std::printf("left alone for %d s on the real clock: %d frames rendered (goal: at most %d, one per tick)  %s\n",
                kIdleSeconds, frames, kIdleSeconds + 1, frames <= kIdleSeconds + 1 ? "ok" : "MISSED");
    return 0;
}
