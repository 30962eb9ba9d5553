// What the store's link tells about its health, against the demo POS server over loopback: the
// wait before the next attempt as it backs off, and "Reconnect now" in the middle of a long wait,
// which must connect at once rather than when the wait ends. The link's clock is the test's, so
// only the connecting itself takes real time.
#include "hublink_helpers.h"
#include "link_watch.h"
#include "test_main.h"

#include <hub_connection.h>
#include <pending_call.h>

#include <QElapsedTimer>
#include <QSignalSpy>

using namespace hublink;
using namespace testsupport;
using namespace std::chrono_literals;
using tabivo::LinkWatch;
using tabivo::signalr::HubConnection;
using tabivo::signalr::HubConnectionState;
using Fault = tabivo::signalr::HubServer::Fault;

namespace {

// Down, with one attempt scheduled and nothing else under way.
bool waitingForRetry(const StoreHarness &fixture)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return HubConnection::startsInFlight() == 0 && tabivo::signalr::PendingCall::waitingCount() == 0
        && Vantro15Store::hubConnection && Vantro15Store::hubConnection->state() == HubConnectionState::Disconnected
        && fixture.store->hasPendingRestart();
}

} // namespace

class TestHubLinkHealth : public QObject
{
    Q_OBJECT
private slots:
    void reconnectNowEndsALongWait()
    {
        DemoPeer peer;
        // Every connection is closed right after its handshake: the waits grow 3, 6, 12, 24 s.
        peer.server().hub().setFault(Fault::CloseAfterHandshake);
        StoreHarness fixture(StoreOptions::ownStart(serverMember(peer.address()), HubClock::Held));
        const LinkWatch &watch = LinkWatch::of(*fixture.store);
        QSignalSpy attempts(&peer.server().hub(), &tabivo::signalr::HubServer::faultApplied);
        startStore(fixture);
        std::chrono::milliseconds wait{0};
        for (int attempt = 0; attempt < 10; ++attempt) {
            QTRY_VERIFY_WITH_TIMEOUT(waitingForRetry(fixture), 10000);
            QCOMPARE(watch.phase(), LinkWatch::Phase::Down);
            QVERIFY(watch.retryDueAt());
            // The watch's due time is the store's scheduled attempt.
            QCOMPARE(fixture.hubClock->pendingCount(), 1);
            QCOMPARE(watch.retryDueAt()->count(), fixture.hubClock->nextDue()->count());
            wait = *watch.retryDueAt() - watch.now();
            if (wait > 12000ms)
                break;
            const auto seen = attempts.size();
            fixture.hubClock->advance(wait);
            QTRY_VERIFY_WITH_TIMEOUT(attempts.size() > seen, 10000);
        }
        // The 24 s step, shortened by at most a fifth.
        QVERIFY2(wait >= 19200ms && wait <= 24000ms, qPrintable(QString::number(wait.count())));
        QVERIFY(watch.lastMessageAt()); // each handshake's answer came from the server

        peer.server().hub().setFault(Fault::None);
        QElapsedTimer took;
        took.start();
        LinkWatch::of(*fixture.store).reconnectNow();
        QVERIFY(!watch.retryDueAt());
        QTRY_VERIFY_WITH_TIMEOUT(fixture.store->isConnected(), 1000);
        const qint64 elapsed = took.elapsed();
        qInfo("Reconnect now during a %lld ms wait: connected after %lld ms", qint64(wait.count()), elapsed);
        QVERIFY(elapsed < 1000);
        QCOMPARE(watch.phase(), LinkWatch::Phase::Connected);
        QVERIFY(!fixture.store->hasPendingRestart());
        QTRY_VERIFY(fullDataSetSeen(peer, int(peer.invokedMethods().size()) - 1));
        QCOMPARE(peer.connectedCount(), 1);
        QVERIFY(fixture.console.lines.contains("reconnect now"));
    }

    // Pressed while the link is up or already connecting, it starts nothing.
    void reconnectNowLeavesALiveLinkAlone()
    {
        DemoPeer peer;
        StoreHarness fixture(StoreOptions::ownStart(serverMember(peer.address()), HubClock::Held));
        startStore(fixture);
        QTRY_VERIFY(fixture.store->isConnected());
        HubConnection *live = Vantro15Store::hubConnection;
        LinkWatch::of(*fixture.store).reconnectNow();
        QTest::qWait(100);
        QCOMPARE(Vantro15Store::hubConnection, live);
        QVERIFY(fixture.store->isConnected());
        QVERIFY(!fixture.console.lines.contains("reconnect now"));
    }
};

TABIVO_TEST_MAIN(TestHubLinkHealth)
#include "tst_hublink_health.moc"
