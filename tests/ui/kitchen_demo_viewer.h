// A kitchen viewer against a demo POS server, as the demo-server UI tests run it: its own store
// and preferences (every kitchen printer followed), the application's window, and the kitchen
// view opened from the start screen. One per process: the store's hub connection and the QML
// singletons are the process's.
#pragma once

#include "app_shell.h"
#include "bell_sound.h"
#include "haptics.h"
#include "kitchen_filter.h"
#include "qml_registration.h"
#include "recording_notification_service.h"
#include "screen_services.h"
#include "vantro15store.h"

#include <QAbstractItemModel>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace tabivo::demo {

inline QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// A menu item that goes to some kitchen printer, from what the viewer loaded.
inline const MenuItem *kitchenItem(const Vantro15Store &store)
{
    for (const MenuItem &item : store.menuItems()) {
        for (int printer = 1; printer <= 12; ++printer) {
            if (kitchen::printsOn(item, printer))
                return &item;
        }
    }
    return nullptr;
}

class KitchenViewer
{
public:
    KitchenViewer(const QString &preferencesFile, quint16 port) : store(preferencesFile)
    {
        store.preferences().write(QStringLiteral("server"), QStringLiteral("127.0.0.1:%1").arg(port));
        store.preferences().write(QStringLiteral("appType"), qint64(1));
        for (int printer = 0; printer < 12; ++printer)
            store.setPrintSetting(printer, true);
        store.preferences().sync();
        registerQmlTypes(&store, &shell, &services);
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tabivo/Main.qml")));
        if (!engine.rootObjects().isEmpty())
            window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    }

    QQuickItem *item(const QString &name) const { return findItem(window->contentItem(), name); }

    // True once connected, with tables and a kitchen item loaded, and the kitchen view shown.
    bool openKitchenView()
    {
        if (!window || !QTest::qWaitForWindowExposed(window))
            return false;
        if (!QTest::qWaitFor(
                [this] {
                    return store.isConnected() && !store.tableMasters().isEmpty() && kitchenItem(store) != nullptr;
                },
                30000))
            return false;
        click(item(QStringLiteral("powerButton")));
        // The page slides in; a tap lands only once it has arrived.
        return QTest::qWaitFor(
            [this] {
                return item(QStringLiteral("OrderViewPage")) != nullptr
                    && !item(QStringLiteral("pageStack"))->property("busy").toBool();
            },
            10000);
    }

    void click(QQuickItem *target)
    {
        if (!target)
            return;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }

    // What the tile grid's model says of the order: "waiting", "served" (listed, nothing waits)
    // or "absent".
    QString tileState(qint64 orderId) const
    {
        QQuickItem *grid = item(QStringLiteral("tileGrid"));
        auto *model = grid ? qvariant_cast<QAbstractItemModel *>(grid->property("model")) : nullptr;
        if (!model)
            return QStringLiteral("absent");
        const int idRole = model->roleNames().key("orderId");
        const int waitingRole = model->roleNames().key("hasWaiting");
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (model->data(index, idRole).toLongLong() == orderId)
                return model->data(index, waitingRole).toBool() ? QStringLiteral("waiting") : QStringLiteral("served");
        }
        return QStringLiteral("absent");
    }

    Vantro15Store store;
    AppShell shell;
    RecordingNotificationService notifications;
    RecordingHaptics haptics;
    BellSound bell;
    ScreenServices services{store, notifications, haptics, bell};
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
};

} // namespace tabivo::demo
