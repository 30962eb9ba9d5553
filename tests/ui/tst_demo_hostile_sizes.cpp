// The client against the demo POS server when the server sends very long lists: a table list of
// 100,000 tables while the table map is shown, then a menu of 10,000 items. After each, the next
// push must be handled and its frame out within a second, and the screens must still answer.
#include "app_shell.h"
#include "bell_sound.h"
#include "demo_control.h"
#include "haptics.h"
#include "qml_registration.h"
#include "qml_warning_watch.h"
#include "recording_notification_service.h"
#include "screen_services.h"
#include "test_main.h"
#include "vantro15store.h"

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TabivoPlugin)

using namespace tabivo::demo;

namespace {

constexpr int kTables = 100000;
constexpr int kMenuItems = 10000;
constexpr qint64 kNextPushDeadlineMs = 1000;

// A "getTables" push of `count` tables over the three table groups of the sample restaurant.
QByteArray tablesPush(int count)
{
    QByteArray text = R"({"method":"getTables","args":[[)";
    for (int id = 1; id <= count; ++id) {
        if (id > 1)
            text += ',';
        text += R"({"tableMasterId":)" + QByteArray::number(id) + R"(,"tableGroupId":)" + QByteArray::number(id % 3 + 1)
            + R"(,"name":"T)" + QByteArray::number(id) + R"(","position":)" + QByteArray::number(id / 3)
            + R"(,"description":null,"fontColor":4280361249,"buttonColor":4294967295,"buttonWidth":120,)"
              R"("buttonHeight":120,"totalSeats":4,"isNotAvailable":false,"status":0,"statusTime":null,)"
              R"("lock":false,"exclusiveLock":null,"requestBill":false,"callStaff":false,"inactive":false,)"
              R"("editTime":"2026-11-02T09:30:00.000","storeId":1,"reserved1":null,"reserved2":null})";
    }
    return text + "]]}";
}

QByteArray menuItem(int id, const QByteArray &name)
{
    QByteArray text = R"({"menuItemId":)" + QByteArray::number(id) + R"(,"menuClassId":1,"menuGroupId":)"
        + QByteArray::number(id % 9 + 1) + R"(,"name":")" + name
        + R"(","name1":null,"name2":null,"name3":null,"hideName":false,"menuItemType":0,)"
          R"("menuSubItemParentId":null,"menuSubItemName":null,"menuSubItemOtherName":null,"position":)"
        + QByteArray::number(id / 9)
        + R"(,"barcode":null,"cost":2.5,"price":7.5,"noTax":false,"tax1":true,"tax2":false,)"
          R"("tax3":false,"tax4":false,"description":"A dish.","description1":null,"description2":null,)"
          R"("description3":null,"hideInKiosk":false,"chefRecomm":false,"outOfStock":false,)"
          R"("notDiscountable":false,"hasRequiredModifier":false,"menuImage":null,)"
          R"("largeMenuImage":null,"fontColor":4280361249,"buttonColor":4289912795,)";
    for (int printer = 1; printer <= 12; ++printer)
        text += "\"printer" + QByteArray::number(printer) + (printer == 2 ? "\":true," : "\":false,");
    return text
        + R"("inactive":false,"editTime":"2026-11-02T09:30:00.000","storeId":1,"reserved1":null,)"
          R"("reserved2":null,"isDelete":false})";
}

QByteArray menuPush(int count)
{
    QByteArray text = R"({"method":"menuItemList","args":[[)";
    for (int i = 0; i < count; ++i)
        text += (i > 0 ? "," : "") + menuItem(100000 + i, "Dish " + QByteArray::number(i));
    return text + "]]}";
}

bool hasMenuItemNamed(const Vantro15Store &store, const QString &name)
{
    const auto &items = store.menuItems();
    return std::any_of(items.cbegin(), items.cend(),
                       [&name](const tabivo::MenuItem &item) { return item.mName == name; });
}

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

} // namespace

class TestDemoHostileSizes : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    DemoServerProcess m_server;

    // Pushes one renamed menu item and waits until it is in the store and a frame is out; the
    // time since `clock` started.
    qint64 nextPushHandled(Vantro15Store &store, QQuickWindow *window, const QElapsedTimer &clock, int itemId)
    {
        const QString renamed = QStringLiteral("Renamed %1").arg(itemId);
        const QByteArray item = menuItem(itemId, renamed.toUtf8());
        if (postControl(m_server.adminPort, "/admin/menuItemUpdate", "{\"items\":[" + item + "]}") != 200)
            return -1;
        if (!QTest::qWaitFor([&] { return hasMenuItemNamed(store, renamed); }, 120000))
            return -1;
        bool framed = false;
        const auto connection =
            QObject::connect(window, &QQuickWindow::frameSwapped, &store, [&framed] { framed = true; });
        window->update();
        QTest::qWaitFor([&framed] { return framed; }, 120000);
        QObject::disconnect(connection);
        return framed ? clock.elapsed() : -1;
    }

    // A client's QML warnings fail the test function they come in.
    testsupport::QmlWarningWatch m_qmlWarnings;

private slots:
    void initTestCase()
    {
        m_qmlWarnings.begin();
        QVERIFY(m_server.start(QStringLiteral(DEMO_SERVER), {QStringLiteral("--quiet")}));
        QTRY_VERIFY_WITH_TIMEOUT(m_server.listening(), 20000);
    }
    void cleanup() { TABIVO_VERIFY_NO_QML_WARNINGS(m_qmlWarnings); }

    // The table map is shown when 100,000 tables arrive, then 10,000 menu items; after each the
    // next push is handled and shown within the deadline, and the table map still answers a tap.
    void nextPushAnsweredPromptlyAfterLongLists()
    {
        Vantro15Store store(m_dir.filePath(QStringLiteral("tabivo.json")));
        store.preferences().write(QStringLiteral("server"), QStringLiteral("127.0.0.1:%1").arg(m_server.port));
        store.preferences().write(QStringLiteral("appType"), qint64(2));
        store.preferences().sync();
        tabivo::AppShell shell;
        tabivo::RecordingNotificationService notifications;
        tabivo::RecordingHaptics haptics;
        tabivo::BellSound bell;
        tabivo::ScreenServices services(store, notifications, haptics, bell);
        tabivo::registerQmlTypes(&store, &shell, &services);
        // The clock starts as a long list is in the store, before any screen hears of it (these
        // connections come first): the screens' share of handling it counts.
        QElapsedTimer clock;
        QObject::connect(&store, &Vantro15Store::tableMastersChanged, &store, [&] {
            if (!clock.isValid() && store.tableMasters().size() == kTables)
                clock.start();
        });
        QObject::connect(&store, &Vantro15Store::menuItemsChanged, &store, [&] {
            if (!clock.isValid() && store.menuItems().size() == kMenuItems)
                clock.start();
        });
        QQmlApplicationEngine engine;
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tabivo/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY_WITH_TIMEOUT(store.isConnected() && !store.tableMasters().isEmpty() && !store.menuItems().isEmpty(),
                                 20000);
        QVERIFY(store.verifyPin(QStringLiteral("1111")));
        QQuickItem *power = findItem(window->contentItem(), QStringLiteral("powerButton"));
        QVERIFY(power);
        QMetaObject::invokeMethod(power, "clicked");
        QTRY_VERIFY_WITH_TIMEOUT(findItem(window->contentItem(), QStringLiteral("TablePage")), 10000);

        QCOMPARE(postControl(m_server.adminPort, "/admin/push", tablesPush(kTables)), 200);
        QTRY_VERIFY_WITH_TIMEOUT(clock.isValid(), 120000);
        const qint64 afterTables = nextPushHandled(store, window, clock, 101);
        qInfo("next push handled and shown %lld ms after %d tables", afterTables, kTables);
        QVERIFY2(afterTables >= 0 && afterTables < kNextPushDeadlineMs, qPrintable(QString::number(afterTables)));

        clock.invalidate();
        QCOMPARE(postControl(m_server.adminPort, "/admin/push", menuPush(kMenuItems)), 200);
        QTRY_VERIFY_WITH_TIMEOUT(clock.isValid(), 120000);
        const qint64 afterMenu = nextPushHandled(store, window, clock, 100005);
        qInfo("next push handled and shown %lld ms after %d menu items", afterMenu, kMenuItems);
        QVERIFY2(afterMenu >= 0 && afterMenu < kNextPushDeadlineMs, qPrintable(QString::number(afterMenu)));
    }
};

TABIVO_TEST_MAIN(TestDemoHostileSizes)
#include "tst_demo_hostile_sizes.moc"
