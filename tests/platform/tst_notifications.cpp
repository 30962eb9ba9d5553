// Kitchen alerts as a cook hears them: each notification asks the desktop's service for critical
// urgency and a sound; when no service answers, the packaged bell rings; two notifications in
// quick succession leave only the second. Run inside a private session bus (dbus-run-session).
#include "bell_sound.h"
#include "dbus_notification_service.h"
#include "fake_notification_server.h"

#include <QTest>

using tabivo::BellSound;
using tabivo::DbusNotificationService;
using tabivo::Notification;

namespace {

Notification note(const QString &title)
{
    return Notification{0, title, QStringLiteral("Please check new order"), {}};
}

// The service under test with the bell as its fallback, counted through the bell's play count.
struct Alerts
{
    BellSound bell;
    DbusNotificationService service;
    Alerts()
    {
        service.setFallbackAlert([this] { tabivo::ringBell(bell); });
    }
};

} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session"); }

    void askForCriticalUrgencyAndASound()
    {
        FakeNotificationServer server(QStringLiteral("fake1"));
        QVERIFY(server.start());
        Alerts alerts;
        QVERIFY(alerts.service.initialize());
        alerts.service.show(note(QStringLiteral("New order table:T7")));
        QTRY_COMPARE(server.calls.size(), 1);
        const NotifyCall &call = server.calls.first();
        QCOMPARE(call.summary, QStringLiteral("New order table:T7"));
        QCOMPARE(call.hints.value(QStringLiteral("urgency")).value<uchar>(), uchar(2));
        QVERIFY(!call.hints.value(QStringLiteral("sound-name")).toString().isEmpty());
        QTest::qWait(50);
        QCOMPARE(alerts.bell.playCount(), 0); // shown by the service: no bell on top
    }

    // The second waits for the first's id and replaces it, rather than both going out with id 0
    // and both staying on screen.
    void twoQuickNotificationsLeaveOnlyTheSecond()
    {
        FakeNotificationServer server(QStringLiteral("fake2"));
        QVERIFY(server.start());
        server.hold = true;
        Alerts alerts;
        QVERIFY(alerts.service.initialize());
        alerts.service.show(note(QStringLiteral("first")));
        alerts.service.show(note(QStringLiteral("between")));
        alerts.service.show(note(QStringLiteral("second")));
        QTRY_COMPARE(server.calls.size(), 1);
        QTest::qWait(200);
        QCOMPARE(server.calls.size(), 1);
        server.hold = false;
        server.release();
        QTRY_COMPARE(server.calls.size(), 2);
        QCOMPARE(server.calls[1].summary, QStringLiteral("second"));
        QCOMPARE(server.calls[1].replacesId, uint(41)); // the id the first one was given
        alerts.service.show(note(QStringLiteral("later")));
        QTRY_COMPARE(server.calls.size(), 3);
        QCOMPARE(server.calls[2].replacesId, uint(41));
    }

    void theBellRingsWhenNoServiceAnswers_data()
    {
        QTest::addColumn<bool>("goneAfterStart");
        QTest::newRow("no service at start") << false;
        QTest::newRow("service gone since") << true;
    }
    void theBellRingsWhenNoServiceAnswers()
    {
        QFETCH(bool, goneAfterStart);
        Alerts alerts;
        {
            FakeNotificationServer server(QStringLiteral("fake3"));
            if (goneAfterStart)
                QVERIFY(server.start());
            QCOMPARE(alerts.service.initialize(), goneAfterStart);
        }
        alerts.service.show(note(QStringLiteral("first")));
        QTRY_COMPARE(alerts.bell.playCount(), 1);
        QVERIFY(alerts.bell.isLoaded()); // the packaged bell, loaded when first needed
        alerts.service.show(note(QStringLiteral("second")));
        QTRY_COMPARE(alerts.bell.playCount(), 2);
    }
};

QTEST_GUILESS_MAIN(TestNotifications)
#include "tst_notifications.moc"
