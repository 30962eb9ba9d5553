// The client against the demo POS server when the server sends hostile sizes: after a table whose
// name is tens of megabytes long, the start page must still answer the next push at once. Screens
// that are not shown (a closed dialog's table grids) once laid that name out again on every push.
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
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TabivoPlugin)

namespace {

using namespace tabivo::demo;

constexpr qint64 kHugeNameBytes = 40 * 1024 * 1024;
// Far above what handling the table and one more push costs; a client that lays out a hidden
// screen's cells takes seconds.
constexpr qint64 kNextPushDeadlineMs = 1000;

bool hasTableNamed(const Vantro15Store &store, qsizetype length)
{
    const auto &tables = store.tableMasters();
    return std::any_of(tables.cbegin(), tables.cend(),
                       [length](const tabivo::TableMaster &table) { return table.mName.size() == length; });
}

bool hasMenuItemNamed(const Vantro15Store &store, const QString &name)
{
    const auto &items = store.menuItems();
    return std::any_of(items.cbegin(), items.cend(),
                       [&name](const tabivo::MenuItem &item) { return item.mName == name; });
}

} // namespace

class TestDemoHostile : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    DemoServerProcess m_server;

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

    void nextPushAnsweredPromptlyAfterHugeTableName()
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

        // The clock starts as the huge table is read, before any screen hears of it (this
        // connection comes first): the screens' share of handling it counts, reading 40 MB does not.
        QElapsedTimer clock;
        QObject::connect(&store, &Vantro15Store::tableMastersChanged, &store, [&store, &clock] {
            if (!clock.isValid() && hasTableNamed(store, kHugeNameBytes))
                clock.start();
        });
        QQmlApplicationEngine engine;
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tabivo/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY_WITH_TIMEOUT(store.isConnected() && !store.tableMasters().isEmpty() && !store.menuItems().isEmpty(),
                                 20000);

        // The server keeps the name and pushes "updateTable"; the client then fetches every table.
        const QString hugeName(kHugeNameBytes, QLatin1Char('W'));
        QCOMPARE(postControl(m_server.adminPort, "/admin/updateTable",
                             json({{"tableId", 1}, {"set", QJsonObject{{"name", hugeName}}}})),
                 200);
        QTRY_VERIFY_WITH_TIMEOUT(hasTableNamed(store, kHugeNameBytes), 120000);
        QVERIFY(clock.isValid());

        const QString renamed = QStringLiteral("Garlic Flatbread, renamed");
        QCOMPARE(postControl(m_server.adminPort, "/admin/menuItemUpdate",
                             json({{"menuItemId", 101}, {"set", QJsonObject{{"name", renamed}}}})),
                 200);
        QTRY_VERIFY_WITH_TIMEOUT(hasMenuItemNamed(store, renamed), 120000);
        // Handled means shown too: the frame after the push (polish and layout included) is out.
        bool framed = false;
        QObject::connect(window, &QQuickWindow::frameSwapped, &store, [&framed] { framed = true; });
        window->update();
        QTRY_VERIFY_WITH_TIMEOUT(framed, 120000);
        const qint64 handledMs = clock.elapsed();
        qInfo("next push handled and shown %lld ms after the huge table", handledMs);
        QVERIFY2(handledMs < kNextPushDeadlineMs,
                 qPrintable(
                     QStringLiteral("the next push was handled and shown %1 ms after the huge table").arg(handledMs)));

        auto *stack = window->findChild<QQuickItem *>(QStringLiteral("pageStack"));
        QVERIFY(stack);
        auto *page = stack->property("currentItem").value<QQuickItem *>();
        QVERIFY(page);
        QCOMPARE(page->objectName(), QStringLiteral("MainPage"));
    }
};

TABIVO_TEST_MAIN(TestDemoHostile)
#include "tst_demo_hostile.moc"
