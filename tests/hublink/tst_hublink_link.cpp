// The store's hub link against the demo POS server over loopback: recovery after the server goes
// away, a start while it is down, keep-alive and server time-out, and a server change. The hub
// link's clock is the test's, so the waits of 2, 3 and 30 seconds take no real time.
#include "hublink_helpers.h"
#include "test_main.h"

#include <hub_connection.h>
#include <pending_call.h>

#include <QPointer>
#include <QSignalSpy>

using namespace hublink;
using namespace testsupport;
using namespace std::chrono_literals;
using tabivo::signalr::HubConnection;
using tabivo::signalr::HubConnectionState;
using tabivo::signalr::PendingCall;
using Fault = tabivo::signalr::HubServer::Fault;

Q_DECLARE_METATYPE(tabivo::signalr::HubServer::Fault)

namespace {

void stuckStepRows()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("limitMs");
    // The handshake has its own, shorter limit inside the start's.
    QTest::newRow("negotiation") << Fault::NoNegotiateAnswer << 30000;
    QTest::newRow("upgrade") << Fault::NoUpgradeAnswer << 30000;
    QTest::newRow("handshake") << Fault::NoHandshakeAnswer << 15000;
}

int liveConnections(const Vantro15Store &store)
{
    return int(store.findChildren<HubConnection *>().size());
}

// Waiting for the next attempt and nothing else: the connection closed, its start and every
// wait of it ended, the old connections are gone and one attempt is scheduled.
bool waitingForRetry(const StoreHarness &fixture)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Vantro15Store::hubConnection && Vantro15Store::hubConnection->state() == HubConnectionState::Disconnected
        && fixture.store->hasPendingRestart() && HubConnection::startsInFlight() == 0
        && PendingCall::waitingCount() == 0;
}

// The step that the back-off after `failures` quick failures in a row may take at most.
std::chrono::milliseconds longestStep(int failures)
{
    if (failures == 0)
        return 0ms;
    return std::min(3000ms * (1 << std::min(failures - 1, 4)), 30000ms);
}

} // namespace

class TestHubLinkRecovery : public QObject
{
    Q_OBJECT
private slots:
    void reconnectsAfterServerRestart()
    {
        DemoPeer peer;
        StoreHarness fixture(StoreOptions::ownStart(serverMember(peer.address()), HubClock::Held));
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
        // The retries back off: the third comes at most 2 s + 3 s + 6 s after the close, so within
        // 14 s of the link's clock one has come since the server is back (connecting takes no
        // clock time).
        fixture.advanceUntil([] { return false; }, 8s);
        QTRY_VERIFY(peer.invokedMethods().value(0).contains("getCurrentOrders"));
        QTRY_VERIFY(store.isConnected());
        QCOMPARE(peer.connectedCount(), 1);
        QVERIFY(dataSetSeenInOrder(peer, 0, kLaterDataSet));
    }

    void startWhileServerDownConnectsWhenItComes()
    {
        const quint16 port = freePort();
        StoreHarness fixture(
            StoreOptions::ownStart(serverMember(QStringLiteral("127.0.0.1:%1").arg(port)), HubClock::Held));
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

    // A POS server that accepts and then stays silent must not leave the device disconnected
    // for good: the start gives up within its limit and the retry follows.
    void stuckServerStartGivesUpAndRetries_data() { stuckStepRows(); }
    void stuckServerStartGivesUpAndRetries()
    {
        QFETCH(Fault, fault);
        QFETCH(int, limitMs);
        DemoPeer peer;
        peer.server().hub().setFault(fault);
        QSignalSpy withheld(&peer.server().hub(), &tabivo::signalr::HubServer::faultApplied);
        StoreHarness fixture(StoreOptions::ownStart(serverMember(peer.address()), HubClock::Held));
        startStore(fixture);
        QTRY_COMPARE(withheld.size(), 1);
        fixture.hubClock->advance(std::chrono::milliseconds(limitMs - 1));
        QTest::qWait(50);
        QCOMPARE(fixture.console.count("***StartConnect ERROR"), 0);
        fixture.hubClock->advance(1ms);
        QTRY_COMPARE(fixture.console.count("***StartConnect ERROR"), 1);

        peer.server().hub().setFault(Fault::None);
        fixture.advanceUntil([&] { return fixture.store->isConnected(); }, 3s);
        QTRY_VERIFY(fixture.store->isConnected());
        QTRY_VERIFY(fullDataSetSeen(peer, 0));
    }

    // A server that closes every connection right after its handshake: one connection object
    // throughout, exactly one scheduled attempt while disconnected, and attempts spaced out
    // more and more, up to 30 s.
    void closeAfterHandshakeBacksOff()
    {
        constexpr int cycles = 100;
        DemoPeer peer;
        peer.server().hub().setFault(Fault::CloseAfterHandshake);
        StoreHarness fixture(StoreOptions::ownStart(serverMember(peer.address()), HubClock::Held));
        QList<std::chrono::milliseconds> attempts;
        QObject::connect(&peer.server().hub(), &tabivo::signalr::HubServer::faultApplied,
                         [&] { attempts << fixture.hubClock->now(); });
        startStore(fixture);
        while (attempts.size() < cycles) {
            QTRY_VERIFY_WITH_TIMEOUT(waitingForRetry(fixture), 10000);
            QCOMPARE(liveConnections(*fixture.store), 1);
            QCOMPARE(fixture.hubClock->pendingCount(), 1);
            const auto seen = attempts.size();
            fixture.hubClock->advance(*fixture.hubClock->nextDue() - fixture.hubClock->now());
            QTRY_VERIFY_WITH_TIMEOUT(attempts.size() > seen, 10000);
        }
        for (int gap = 1; gap < attempts.size(); ++gap) {
            const auto longest = longestStep(gap - 1);
            const auto taken = attempts.at(gap) - attempts.at(gap - 1);
            QVERIFY2(
                taken <= longest && taken >= longest * 4 / 5,
                qPrintable(QStringLiteral("attempt %1 came %2 ms after the one before").arg(gap).arg(taken.count())));
        }
        QVERIFY(attempts.last() - attempts.at(attempts.size() - 2) >= 24000ms); // at the cap
    }

    // Connections retired while stuck in their start, again and again, and finally the store
    // itself: every start ends and nothing is left waiting.
    void retiredMidStartLeavesNothingWaiting_data() { stuckStepRows(); }
    void retiredMidStartLeavesNothingWaiting()
    {
        QFETCH(Fault, fault);
        constexpr int rounds = 20;
        DemoPeer peer;
        peer.server().hub().setFault(fault);
        QSignalSpy withheld(&peer.server().hub(), &tabivo::signalr::HubServer::faultApplied);
        StoreHarness fixture(StoreOptions::ownStart(serverMember(peer.address()), HubClock::Held));
        startStore(fixture);
        for (int round = 1; round <= rounds; ++round) {
            QTRY_COMPARE(withheld.size(), round);
            if (round % 2)
                fixture.store->startConnect(true); // a restart: the stuck connection is stopped
            else
                fixture.store->initHub(); // a replacement: the stuck one is retired unawaited
            if (round % 2 == 0)
                fixture.store->startConnect();
        }
        QTRY_COMPARE(withheld.size(), rounds + 1);
        QTRY_COMPARE(HubConnection::startsInFlight(), 1);
        fixture.store.reset();
        QTRY_COMPARE(HubConnection::startsInFlight(), 0);
        QTRY_COMPARE(PendingCall::waitingCount(), 0);
    }

    // The 2 s watch of a restart that was given up on must not act on the connection that
    // replaced it, even one that took over the retired connection's address.
    void staleRestartWatchLeavesNewConnectionAlone()
    {
        DemoPeer peer;
        StoreHarness fixture(StoreOptions::ownStart(serverMember(peer.address()), HubClock::Held));
        Vantro15Store &store = *fixture.store;
        startStore(fixture);
        QTRY_VERIFY(store.isConnected());
        // The connection drops; its immediate restart gets stuck in negotiation.
        peer.server().hub().setFault(Fault::NoNegotiateAnswer);
        QSignalSpy withheld(&peer.server().hub(), &tabivo::signalr::HubServer::faultApplied);
        peer.server().hub().dropAll();
        QTRY_COMPARE(withheld.size(), 1);
        // Replaced twice within the 2 s; the first one is freed in between, so the newest is
        // likely to be built at its address.
        QPointer<HubConnection> stuck(Vantro15Store::hubConnection);
        store.initHub();
        QTRY_VERIFY(stuck.isNull());
        peer.server().hub().setFault(Fault::None);
        store.initHub();
        store.startConnect();
        QTRY_VERIFY(store.isConnected());
        const HubConnection *healthy = Vantro15Store::hubConnection;

        fixture.hubClock->advance(2500ms);
        QTest::qWait(100);
        QCOMPARE(fixture.console.count("finish initHub on disConnection"), 0);
        QCOMPARE(Vantro15Store::hubConnection, healthy);
        QVERIFY(store.isConnected());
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
        StoreHarness fixture(StoreOptions::ownStart(serverMember(peer.address()), HubClock::Held));
        startStore(fixture);
        QTRY_VERIFY(fixture.store->isConnected());
        QTest::qWait(100);
        QCOMPARE(Vantro15Store::hubConnection->keepAliveInterval(), 2000ms);
        QCOMPARE(Vantro15Store::hubConnection->serverTimeout(), 30000ms);
        // The client also pings once right after the handshake; count from there.
        const int afterHandshake = pings;
        fixture.hubClock->advance(1999ms);
        QTest::qWait(100);
        QCOMPARE(pings, afterHandshake);
        fixture.hubClock->advance(1ms);
        QTRY_COMPARE(pings, afterHandshake + 1);
        fixture.hubClock->advance(2000ms);
        QTRY_COMPARE(pings, afterHandshake + 2);
    }

    void silentServerDetectedAfterTimeout()
    {
        DemoPeer peer;
        StoreHarness fixture(StoreOptions::ownStart(serverMember(peer.address()), HubClock::Held));
        Vantro15Store &store = *fixture.store;
        startStore(fixture);
        QTRY_VERIFY(fixture.console.lines.contains("end get full dataSet"));
        QTRY_VERIFY(store.isConnected());
        QTest::qWait(100); // the answers are in
        peer.server().hub().setSilent(true);
        QSignalSpy changes(&store, &Vantro15Store::isConnectedChanged);
        fixture.hubClock->advance(29000ms);
        QTest::qWait(100);
        QVERIFY(store.isConnected());
        fixture.hubClock->advance(1000ms);
        QVERIFY(!store.isConnected());
        QVERIFY(fixture.console.lines.contains(QString::fromUtf8(tabivo::signalr::texts::serverTimeout)));
        QVERIFY(!changes.isEmpty());
    }

    void serverChangeLeavesOneConnection()
    {
        DemoPeer oldServer;
        DemoPeer newServer;
        StoreHarness fixture(StoreOptions::ownStart(serverMember(oldServer.address())));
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

TABIVO_TEST_MAIN(TestHubLinkRecovery)
#include "tst_hublink_link.moc"
