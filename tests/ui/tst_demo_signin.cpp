// The client against the demo POS server: the start page's power button turns green once the
// hub connection is up, and a PIN of the demo restaurant's staff signs in.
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

#include <QColor>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TabivoPlugin)

class TestDemoSignIn : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    tabivo::demo::DemoServerProcess m_server;

    // Pages made by the page stack and the items of popups (under the window's overlay) are
    // reachable only through the visual tree, not through QObject children.
    static QQuickItem *findItem(QQuickItem *root, QLatin1String name)
    {
        if (root->objectName() == name)
            return root;
        for (QQuickItem *child : root->childItems())
            if (QQuickItem *found = findItem(child, name))
                return found;
        return nullptr;
    }
    QQuickItem *item(QQuickWindow *window, const char *name)
    {
        return findItem(window->contentItem(), QLatin1String(name));
    }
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
        // The client retries a failed start only much later: let the server listen first.
        QTRY_VERIFY_WITH_TIMEOUT(m_server.listening(), 20000);
    }
    void cleanup() { TABIVO_VERIFY_NO_QML_WARNINGS(m_qmlWarnings); }

    void powerButtonTurnsGreenAndDemoPinSignsIn()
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

        QQmlApplicationEngine engine;
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tabivo/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QQuickItem *power = nullptr;
        QTRY_VERIFY((power = item(window, "powerButton")));
        // Dark grey until the hub connection is up (unless it came up while the window showed).
        if (!store.isConnected())
            QCOMPARE(power->property("powerColor").value<QColor>(), QColor(0x61, 0x61, 0x61));
        QTRY_COMPARE_WITH_TIMEOUT(power->property("powerColor").value<QColor>(), QColor(0, 0x80, 0), 20000);
        QVERIFY(store.isConnected());

        // The demo's staff arrive with the full data set; Mia Calloway's PIN is 1111.
        QTRY_VERIFY_WITH_TIMEOUT(!store.employeeList().isEmpty(), 20000);
        click(window, item(window, "accountButton"));
        QQuickItem *one = nullptr;
        QTRY_VERIFY((one = item(window, "key_1")) && one->isVisible());
        QTest::qWait(300); // the dialog's opening transition
        for (int i = 0; i < 4; ++i)
            click(window, item(window, "key_1"));
        click(window, item(window, "pinOk"));
        QTRY_VERIFY(store.isVerifiedUser());
        QCOMPARE(store.userName(), QStringLiteral("Mia Calloway"));
        QQuickItem *name = item(window, "userName");
        QVERIFY(name && name->isVisible());
        QCOMPARE(name->property("text").toString(), QStringLiteral("Mia Calloway"));
    }
};

TABIVO_TEST_MAIN(TestDemoSignIn)
#include "tst_demo_signin.moc"
