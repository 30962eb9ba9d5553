// A kitchen viewer against the demo POS server: an order that a staff device sends appears as a
// tile on the kitchen view, and "Ready All" on the viewer serves it on the server (which pushes
// the order back with its entries served).
#include "app_shell.h"
#include "bell_sound.h"
#include "demo_control.h"
#include "haptics.h"
#include "kitchen_filter.h"
#include "qml_registration.h"
#include "qml_warning_watch.h"
#include "recording_notification_service.h"
#include "screen_services.h"
#include "staff_device.h"
#include "test_main.h"
#include "vantro15store.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TabivoPlugin)

using namespace tabivo;
using demo::DemoServerProcess;

namespace {

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// A menu item that goes to some kitchen printer, and a table, from what the viewer loaded.
const MenuItem *kitchenItem(const Vantro15Store &store)
{
    for (const MenuItem &item : store.menuItems()) {
        for (int printer = 1; printer <= 12; ++printer) {
            if (kitchen::printsOn(item, printer))
                return &item;
        }
    }
    return nullptr;
}

bool allServed(const Vantro15Store &store, qint64 orderId)
{
    int count = 0;
    for (const OrderEntry &entry : store.orderEntries()) {
        if (entry.mOrderID != orderId)
            continue;
        ++count;
        if (entry.mIsServed != true)
            return false;
    }
    return count > 0;
}

} // namespace

class TestKitchenDemoView : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    DemoServerProcess m_server;

    QQuickItem *item(QQuickWindow *window, const QString &name) { return findItem(window->contentItem(), name); }
    void click(QQuickWindow *window, QQuickItem *target)
    {
        QVERIFY(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }

    // A client's QML warnings fail the test function they come in.
    testsupport::QmlWarningWatch m_qmlWarnings;

private slots:
    void initTestCase()
    {
        m_qmlWarnings.begin();
        QVERIFY(m_server.start(QStringLiteral(DEMO_SERVER)));
        QTRY_VERIFY_WITH_TIMEOUT(m_server.listening(), 20000);
    }
    void cleanup() { TABIVO_VERIFY_NO_QML_WARNINGS(m_qmlWarnings); }

    void aStaffOrderBecomesATileAndReadyAllServesItOnTheServer()
    {
        Vantro15Store store(m_dir.filePath(QStringLiteral("tabivo.json")));
        store.preferences().write(QStringLiteral("server"), QStringLiteral("127.0.0.1:%1").arg(m_server.port));
        store.preferences().write(QStringLiteral("appType"), qint64(1));
        for (int printer = 0; printer < 12; ++printer)
            store.setPrintSetting(printer, true);
        store.preferences().sync();
        AppShell shell;
        RecordingNotificationService notifications;
        RecordingHaptics haptics;
        BellSound bell;
        ScreenServices services(store, notifications, haptics, bell);
        registerQmlTypes(&store, &shell, &services);

        QQmlApplicationEngine engine;
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tabivo/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window && QTest::qWaitForWindowExposed(window));

        QTRY_VERIFY_WITH_TIMEOUT(
            store.isConnected() && !store.tableMasters().isEmpty() && kitchenItem(store) != nullptr, 30000);
        click(window, item(window, QStringLiteral("powerButton")));
        QTRY_VERIFY_WITH_TIMEOUT(item(window, QStringLiteral("OrderViewPage")) != nullptr, 10000);
        // The page slides in; a tap lands only once it has arrived.
        QTRY_VERIFY(!item(window, QStringLiteral("pageStack"))->property("busy").toBool());

        const MenuItem menuItem = *kitchenItem(store);
        const qint64 orderId = demo::sendOrderAsStaff(
            m_server.port, menuItem, *store.tableMasters().first().mTableMasterID, store.tableMasters());
        QVERIFY(orderId > 0);

        const QString tileName = QStringLiteral("orderTile_%1").arg(orderId);
        QQuickItem *tile = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((tile = item(window, tileName)) != nullptr, 10000);
        QTRY_VERIFY(tile->property("hasWaiting").toBool());
        // The server may hold earlier orders: the new tile can lie below the fold, so scroll to it
        // as a cook would before tapping it.
        QVERIFY(QMetaObject::invokeMethod(item(window, QStringLiteral("tileGrid")), "positionViewAtIndex",
                                          Q_ARG(int, tile->property("index").toInt()), Q_ARG(int, 4 /* Contain */)));
        QTRY_VERIFY((tile = item(window, tileName)) != nullptr);
        QVERIFY(QRectF(QPointF(), window->size()).contains(tile->mapToScene(tile->boundingRect().center())));
        click(window, tile);
        QQuickItem *readyAll = nullptr;
        QTRY_VERIFY((readyAll = item(window, QStringLiteral("readyAllButton"))) && readyAll->isVisible());
        QTest::qWait(300); // the dialog's opening transition
        click(window, readyAll);

        // The server took the serve and pushed the order back with its entries served.
        QTRY_VERIFY_WITH_TIMEOUT(allServed(store, orderId), 10000);
        QTRY_VERIFY(!item(window, tileName) || !item(window, tileName)->property("hasWaiting").toBool());
    }
};

TABIVO_TEST_MAIN(TestKitchenDemoView)
#include "tst_kitchen_demo_view.moc"
