// The store's hub link against the demo POS server over loopback: recovery after the server goes
// away, a start while it is down, keep-alive and server time-out, and a server change. The hub
// link's clock is the test's, so the waits of 2, 3 and 30 seconds take no real time.
#include "hublink_helpers.h"

#include <hub_connection.h>

#include <QSignalSpy>

using namespace hublink;
using namespace std::chrono_literals;

class TestHubLinkRecovery : public QObject
{
    Q_OBJECT
private slots:
    void reconnectsAfterServerRestart()
    {
        DemoPeer peer;
        StoreFixture fixture(serverMember(peer.address()), true);
        Vantro15Store &store = *fixture.store;
        startStore(fixture);
        QTRY_VERIFY(fullDataSetSeen(peer, 0));
        QTRY_VERIFY(store.isConnected());
        // The menu is in, so the next data set leaves it out.
        QTRY_VERIFY(!store.menuItems().isEmpty());

        peer.stop();
        QTRY_VERIFY(!store.isConnected());
        QTRY_VERIFY(fixture.console.lines.contains("====================  DisConnected ======================"));
        fixture.advanceUntil([] { return false; }, 6s); // a few failed attempts while it is away
        QVERIFY(peer.start(peer.port()));
        // Within 5 s of the link's clock a retry has started; connecting then takes no clock time.
        fixture.advanceUntil([] { return false; }, 5s);
        QTRY_VERIFY(peer.invokedMethods().value(0).contains("getCurrentOrders"));
        QTRY_VERIFY(store.isConnected());
        QCOMPARE(peer.connectedCount(), 1);
        QVERIFY(dataSetSeenInOrder(peer, 0, kLaterDataSet));
    }


    void startWhileServerDownConnectsWhenItComes()
    {
        const quint16 port = freePort();
        StoreFixture fixture(serverMember(QStringLiteral("127.0.0.1:%1").arg(port)), true);
        startStore(fixture);
        QTRY_VERIFY(fixture.console.count("***StartConnect ERROR") == 1);
        QVERIFY(!fixture.store->isConnected());

        DemoPeer peer(port);
        // The retry comes 3 s after the failure on the link's clock; connecting takes no clock time.
        fixture.advanceUntil([] { return false; }, 3s);
        QTRY_VERIFY(fullDataSetSeen(peer, 0));
        QTRY_VERIFY(fixture.store->isConnected());
        QCOMPARE(peer.connectedCount(), 1);
    }


    void pingEveryTwoSeconds()
    {
        DemoPeer peer;
        int pings = 0;
        peer.server().hub().setFrameRecorder([&pings](const QString &, std::string_view record) {
            if (record.find("\"type\":6") != std::string_view::npos)
                ++pings;
        });
        StoreFixture fixture(serverMember(peer.address()), true);
        startStore(fixture);
        QTRY_VERIFY(fixture.store->isConnected());
        QTest::qWait(100);
        QCOMPARE(Vantro15Store::hubConnection->keepAliveInterval(), 2000ms);
        QCOMPARE(Vantro15Store::hubConnection->serverTimeout(), 30000ms);
        // The client also pings once right after the handshake; count from there.
        const int afterHandshake = pings;
        fixture.clock->advance(1999ms);
        QTest::qWait(100);
        QCOMPARE(pings, afterHandshake);
        fixture.clock->advance(1ms);
        QTRY_COMPARE(pings, afterHandshake + 1);
        fixture.clock->advance(2000ms);
        QTRY_COMPARE(pings, afterHandshake + 2);
    }


    void silentServerDetectedAfterTimeout()
    {
        DemoPeer peer;
        StoreFixture fixture(serverMember(peer.address()), true);
        Vantro15Store &store = *fixture.store;
        startStore(fixture);
        QTRY_VERIFY(fixture.console.lines.contains("end get full dataSet"));
        QTRY_VERIFY(store.isConnected());
        QTest::qWait(100); // the answers are in
        peer.server().hub().setSilent(true);
        QSignalSpy changes(&store, &Vantro15Store::isConnectedChanged);
        fixture.clock->advance(29000ms);
        QTest::qWait(100);
        QVERIFY(store.isConnected());
        fixture.clock->advance(1000ms);
        QVERIFY(!store.isConnected());
        QVERIFY(fixture.console.lines.contains(QString::fromUtf8(tabivo::signalr::texts::serverTimeout)));
        QVERIFY(!changes.isEmpty());
    }


    void serverChangeLeavesOneConnection()
    {
        DemoPeer oldServer;
        DemoPeer newServer;
        StoreFixture fixture(serverMember(oldServer.address()));
        Vantro15Store &store = *fixture.store;
        // The rebuilt start page runs the start sequence again, as the real view tree does.
        QObject::connect(&store, &Vantro15Store::viewTreeRestartRequested, &store, [&store] { store.mainStartTask(); });
        startStore(fixture);
        QTRY_VERIFY(fixture.console.lines.contains("end get full dataSet"));
        QTRY_VERIFY(!store.menuItems().isEmpty()); // so the new server is not asked for it

        oldServer.server().invocations().clear();
        store.changeServerIp(newServer.address());
        QVERIFY(QCoro::waitFor(store.refreshServerIpTask()));
        QTRY_VERIFY(dataSetSeenInOrder(newServer, 0, kLaterDataSet));
        QTRY_COMPARE(oldServer.connectedCount(), 0);
        QTest::qWait(300);
        QCOMPARE(newServer.connectedCount(), 1);
        QCOMPARE(newServer.invokedMethods().size(), 1);
        for (const QStringList &methods : oldServer.invokedMethods())
            QVERIFY2(methods.isEmpty(), qPrintable(methods.join(',')));
        QCOMPARE(store.preferences().readText("server"), newServer.address());
        QVERIFY(!store.isVerifiedUser());
    }
};

QTEST_MAIN(TestHubLinkRecovery)
#include "tst_hublink_link.moc"
