// A cart of 50 lines, each with two modifiers, shown in the cart view; one line's quantity
// changes. Figures, each the median of the rounds: the store action alone (no view); the rows
// work after it, the old way (every row worked out again) beside the new (only the changed
// line's row); and the action to the next frame the software renderer finishes with the cart view
// on screen, beside a frame with nothing changed, the 4 ms goal and the 16.7 ms frame budget.
#include "app_shell.h"
#include "bell_sound.h"
#include "cart_rows.h"
#include "cart_rows_model.h"
#include "haptics.h"
#include "qml_registration.h"
#include "recording_notification_service.h"
#include "screen_services.h"
#include "vantro15store.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(TabivoPlugin)

namespace {

constexpr int kLines = 50;
constexpr int kRounds = 60;

void push(Vantro15Store &store, void (Vantro15Store::*handler)(const tabivo::json::DomArray &), const QByteArray &text)
{
    simdjson::dom::parser parser;
    simdjson::dom::element root = parser.parse(text.constData(), size_t(text.size()));
    (store.*handler)(root.get_array());
}

void fillCart(Vantro15Store &store)
{
    QByteArray items = "[[";
    for (int i = 1; i <= kLines; ++i)
        items += QByteArray(i > 1 ? "," : "") + "{\"menuItemId\":" + QByteArray::number(i)
            + ",\"menuGroupId\":1,\"name\":\"Dish number " + QByteArray::number(i)
            + "\",\"price\":" + QByteArray::number(5 + i) + ".5,\"position\":" + QByteArray::number(i) + "}";
    push(store, &Vantro15Store::listen_getMenuItems, items + "]]");
    push(
        store, &Vantro15Store::listen_getModifier,
        R"([[{"menuModifierId":1,"name":"Extra cheese","price":2.0},{"menuModifierId":2,"name":"No onion","price":0.0}]])");
    store.clearTable();
    for (int i = 0; i < kLines; ++i) {
        store.setSelected_Modifiers(store.menuModifiers());
        store.addToCart(store.menuItems().at(i), 1.0);
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds of the store action alone.
double actionAlone(Vantro15Store &store, int round)
{
    QElapsedTimer clock;
    clock.start();
    store.adjustQuantityAt(kLines / 2, 2 + round % 5);
    return clock.nsecsElapsed() / 1e6;
}

// Milliseconds of the rows work after the action: every row worked out again (the old way).
double allRowsRebuilt(Vantro15Store &store, int round)
{
    store.adjustQuantityAt(kLines / 2, 2 + round % 5);
    QElapsedTimer clock;
    clock.start();
    const QList<tabivo::cart::CartRow> rows = tabivo::cart::buildCartRows(store);
    const double ms = clock.nsecsElapsed() / 1e6;
    return rows.isEmpty() ? -1 : ms;
}

// Milliseconds of the action with the rows model following it (changed rows only, the new way).
double actionWithRowsModel(Vantro15Store &store, int round)
{
    QElapsedTimer clock;
    clock.start();
    store.adjustQuantityAt(kLines / 2, 2 + round % 5);
    return clock.nsecsElapsed() / 1e6;
}

// One frame after an action: milliseconds from the action to the window's update request (the
// platform's idle wait before it draws, 5 ms by default, QT_QPA_UPDATE_IDLE_TIME) and from there
// to the end of the frame (polish, sync, render, flush).
struct FrameTimes
{
    double toRequest = 0;
    double total = 0;
    double drawing() const { return total - toRequest; }
};

// Notes when the window receives its update request.
class UpdateRequestClock : public QObject
{
public:
    explicit UpdateRequestClock(const QElapsedTimer &clock) : m_clock(clock) {}
    double atMs = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest && atMs < 0)
            atMs = m_clock.nsecsElapsed() / 1e6;
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer &m_clock;
};

// The times from the action (none: a repaint only) to the end of the next frame.
FrameTimes actionToFrame(Vantro15Store &store, QQuickWindow &window, int round, bool change = true)
{
    QEventLoop loop;
    QElapsedTimer clock;
    UpdateRequestClock request(clock);
    window.installEventFilter(&request);
    const auto done = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    clock.start();
    if (change)
        store.adjustQuantityAt(kLines / 2, 2 + round % 5);
    else
        window.update();
    loop.exec();
    FrameTimes times;
    times.total = clock.nsecsElapsed() / 1e6;
    times.toRequest = std::max(0.0, request.atMs);
    QObject::disconnect(done);
    window.removeEventFilter(&request);
    return times;
}

struct Medians
{
    double total, toRequest, drawing;
};

Medians mediansOf(const std::vector<FrameTimes> &frames)
{
    std::vector<double> total, toRequest, drawing;
    for (const FrameTimes &frame : frames) {
        total.push_back(frame.total);
        toRequest.push_back(frame.toRequest);
        drawing.push_back(frame.drawing());
    }
    return {median(total), median(toRequest), median(drawing)};
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QTemporaryDir dir;
    Vantro15Store store(dir.filePath(QStringLiteral("tabivo.json")));
    tabivo::AppShell shell;
    tabivo::RecordingNotificationService notifications;
    tabivo::RecordingHaptics haptics;
    tabivo::BellSound bell;
    tabivo::ScreenServices services(store, notifications, haptics, bell);
    tabivo::registerQmlTypes(&store, &shell, &services);
    fillCart(store);

    std::vector<double> alone, oldRows, withModel;
    for (int round = 0; round < kRounds; ++round) {
        alone.push_back(actionAlone(store, round));
        oldRows.push_back(allRowsRebuilt(store, round));
    }
    {
        tabivo::cart::CartRowsModel model(store);
        for (int round = 0; round < kRounds; ++round)
            withModel.push_back(actionWithRowsModel(store, round));
    }

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Tabivo\nCartList { width: 420; height: 800 }", QUrl());
    QQuickWindow window;
    window.resize(420, 800);
    auto *cart = qobject_cast<QQuickItem *>(component.create());
    if (!cart) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    cart->setParentItem(window.contentItem());
    window.show();
    for (int i = 0; i < 5; ++i) // the first frames lay out every delegate
        actionToFrame(store, window, i);

    std::vector<FrameTimes> framed, unchanged;
    for (int round = 0; round < kRounds; ++round) {
        framed.push_back(actionToFrame(store, window, round));
        unchanged.push_back(actionToFrame(store, window, round, false));
    }

    const double a = median(alone);
    const double o = median(oldRows);
    const double n = median(withModel) - a;
    const Medians f = mediansOf(framed);
    const Medians u = mediansOf(unchanged);
    std::printf("cart of %d lines with 2 modifiers each, one quantity change, median of %d rounds\n", kLines, kRounds);
    std::printf("window %d x %d, platform idle wait before a frame (QT_QPA_UPDATE_IDLE_TIME) %s\n", window.width(),
                window.height(), qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME") ? "as set" : "default 5 ms");
    std::printf("store action alone                  %8.3f ms\n", a);
    std::printf("rows work, all rows rebuilt (old)   %8.3f ms\n", o);
    std::printf("rows work, changed rows only (new)  %8.3f ms   (old / new %.1fx)\n", n, o / std::max(n, 1e-6));
    std::printf("                                    to frame    waiting     drawing\n");
    std::printf("frame with nothing changed          %8.3f ms %8.3f ms %8.3f ms\n", u.total, u.toRequest, u.drawing);
    std::printf("action to next frame                %8.3f ms %8.3f ms %8.3f ms\n", f.total, f.toRequest, f.drawing);
    std::printf("change's cost (frame - unchanged)   %8.3f ms\n", f.total - u.total);
    std::printf("action to frame, goal 4 ms          %8.2fx of the goal (without the idle wait %.2fx)\n", f.total / 4.0,
                (f.total - f.toRequest + a) / 4.0);
    std::printf("frame budget 16.7 ms                %8.2fx of the budget\n", f.total / 16.7);
    return 0;
}
