// Sending orders to the demo POS server over loopback: what reaches the server, one send at a
// time, a POS that withholds its reply, a late success, and a send while the hub is down.
#include "demo_peer.h"
#include "store_harness.h"
#include "test_main.h"

#include "order_entry.h"
#include "order_master.h"

#include <hub_connection.h>

#include <QCoroTask>
#include <QElapsedTimer>
#include <QTest>

#include <memory>
#include <optional>

using namespace testsupport;
using tabivo::MenuItem;

namespace {

constexpr qint64 kKioskTable = 3;

// The outcome of a send, set once it ends (the test keeps running the event loop). Shared with
// the collecting task, so a send that ends after a failed check never writes into a finished
// test's stack.
using Outcome = std::shared_ptr<std::optional<bool>>;

QCoro::Task<void> collect(QCoro::Task<bool> task, Outcome out)
{
    *out = co_await std::move(task);
}

Outcome startSend(Vantro15Store &store)
{
    auto outcome = std::make_shared<std::optional<bool>>();
    collect(store.sendOrder(), outcome);
    return outcome;
}

struct SentOrder
{
    tabivo::OrderMaster header;
    QList<tabivo::OrderEntry> lines;
};

// Every "sendOrder" the server received, read back with the client's own readers.
QList<SentOrder> sentOrders(const DemoPeer &peer)
{
    QList<SentOrder> orders;
    const json::Value log = const_cast<DemoPeer &>(peer).server().invocations().toJson();
    for (const json::Value &client : log.find("connections")->toArray()) {
        for (const json::Value &call : client.find("invocations")->toArray()) {
            if (call.find("method")->toString() != "sendOrder")
                continue;
            const json::Array &args = call.find("arguments")->toArray();
            SentOrder order{tabivo::OrderMaster::fromJson(*json::parse(args.at(0).toString())), {}};
            const std::optional<json::Value> lines = json::parse(args.at(1).toString());
            for (const json::Value &line : lines->toArray())
                order.lines << tabivo::OrderEntry::fromJson(line);
            orders << order;
        }
    }
    return orders;
}

class KioskAtTable
{
public:
    KioskAtTable(DemoPeer &peer)
        : fixture(StoreOptions::ownStart(serverMember(peer.address())
                                         + ",\"appType\":0,\"kioskTable\":" + QByteArray::number(kKioskTable)))
    {
        json::Value *table = peer.server().state().table(kKioskTable);
        setMember(*table, "reserved1", "4");
        fixture.store->setSendLimit(std::chrono::milliseconds(400));
        fixture.store->mainStartTask();
    }
    bool ready()
    {
        Vantro15Store &store = *fixture.store;
        return store.isConnected() && store.menuItems().size() >= 3 && !store.tableMasters().isEmpty()
            && fixture.console.lines.contains("end get full dataSet");
    }
    const MenuItem &item(int i) const { return fixture.store->menuItems().at(i); }

    StoreHarness fixture;
};

// The store's connection exists and is neither connecting nor connected.
bool linkIsDown()
{
    const tabivo::signalr::HubConnection *connection = Vantro15Store::hubConnection;
    return connection && connection->state() == tabivo::signalr::HubConnectionState::Disconnected;
}

} // namespace

class TestOrdersDemo : public QObject
{
    Q_OBJECT
private slots:
    void aKioskSendReachesTheServerAndEmptiesTheCart()
    {
        DemoPeer peer;
        KioskAtTable kiosk(peer);
        QTRY_VERIFY_WITH_TIMEOUT(kiosk.ready(), 20000);
        Vantro15Store &store = *kiosk.fixture.store;
        store.clearTable();
        store.addToCart(kiosk.item(0), 1.0);
        store.addToCart(kiosk.item(1), 2.0);
        const Outcome result = startSend(store);
        QTRY_VERIFY_WITH_TIMEOUT(result->has_value(), 5000);
        QCOMPARE(**result, true);
        QVERIFY(store.newOrderEntries().isEmpty());
        QVERIFY(!store.orderMutex());
        const QList<SentOrder> sent = sentOrders(peer);
        QCOMPARE(sent.size(), 1);
        const tabivo::OrderMaster &header = sent[0].header;
        QCOMPARE(header.mTableID, kKioskTable);
        QCOMPARE(header.mCustomerCount, 4);
        QCOMPARE(header.mLastEditEmployeeID, 0);
        QCOMPARE(header.mTotalEntryAmount, kiosk.item(0).mPrice.value() + 2 * kiosk.item(1).mPrice.value());
        QCOMPARE(sent[0].lines.size(), 2);
        for (const tabivo::OrderEntry &line : sent[0].lines) {
            QCOMPARE(line.mOpenEmployeeID, 0);
            QCOMPARE(line.mLastEditEmployeeID, 0);
        }
        QCOMPARE(sent[0].lines[1].mQuantity, 2.0);
        QVERIFY(kiosk.fixture.console.lines.contains("sendorder Complete and reset newOrderEntries"));
        // The next order list makes the table's new order the kiosk's current order.
        store.getCurrentOrders(false);
        QTRY_VERIFY(store.currentOrderMaster()->mOrderID.value_or(0) > 0);
        QTRY_COMPARE(store.currentOrderEntries().size(), 2);
    }

    void aSecondSendWhileOneRunsSendsNothing()
    {
        DemoPeer peer;
        KioskAtTable kiosk(peer);
        QTRY_VERIFY_WITH_TIMEOUT(kiosk.ready(), 20000);
        Vantro15Store &store = *kiosk.fixture.store;
        peer.server().orderReplies().set(tabivo::posdemo::OrderReplyMode::Delay, 200);
        store.clearTable();
        store.addToCart(kiosk.item(0), 1.0);
        const Outcome first = startSend(store);
        const Outcome second = startSend(store);
        QVERIFY(second->has_value());
        QCOMPARE(**second, false);
        QTRY_VERIFY_WITH_TIMEOUT(first->has_value(), 5000);
        QCOMPARE(**first, true);
        QCOMPARE(sentOrders(peer).size(), 1);
    }

    void aWithheldReplyTimesOutThenALateSuccessTakesOnlyTheSentLines()
    {
        DemoPeer peer;
        KioskAtTable kiosk(peer);
        QTRY_VERIFY_WITH_TIMEOUT(kiosk.ready(), 20000);
        Vantro15Store &store = *kiosk.fixture.store;
        const ConsoleCapture &console = kiosk.fixture.console;
        peer.server().orderReplies().set(tabivo::posdemo::OrderReplyMode::Withhold);
        store.clearTable();
        store.addToCart(kiosk.item(0), 1.0);
        const int startsBefore = console.count("*********final startServer");
        QElapsedTimer clock;
        clock.start();
        const Outcome result = startSend(store);
        QTRY_VERIFY_WITH_TIMEOUT(result->has_value(), 5000);
        QCOMPARE(**result, false);
        QVERIFY(clock.elapsed() >= 400); // the limit, not a failed call
        QCOMPARE(peer.server().orderReplies().heldCount(), 1);
        QVERIFY(!store.orderMutex());
        QCOMPARE(store.newOrderEntries().size(), 1); // the cart is intact
        QVERIFY(store.newOrderEntries().first().mMenuItemID == kiosk.item(0).mMenuItemID);
        // The reconnection is started at the time-out; with the link still up it keeps it.
        QTRY_COMPARE(console.count("*********final startServer"), startsBefore + 1);
        QVERIFY(store.isConnected());

        store.addToCart(kiosk.item(2), 1.0); // added after the send
        peer.server().orderReplies().release();
        QTRY_COMPARE_WITH_TIMEOUT(console.count("sendorder Complete and reset newOrderEntries"), 1, 5000);
        QCOMPARE(store.newOrderEntries().size(), 1);
        QVERIFY(store.newOrderEntries().first().mMenuItemID == kiosk.item(2).mMenuItemID);
        QCOMPARE(sentOrders(peer).size(), 1);
        QVERIFY(!store.orderMutex());
    }

    // "Order Confirm" pressed while the hub is down: the send reconnects, and the reconnection's
    // full data set ends while the send still waits for its reply. A second press then sends
    // nothing, and the line edit dialog open on the cart line keeps working meanwhile.
    void aSecondPressWhileASendReconnectsSendsNothing()
    {
        DemoPeer peer;
        KioskAtTable kiosk(peer);
        QTRY_VERIFY_WITH_TIMEOUT(kiosk.ready(), 20000);
        Vantro15Store &store = *kiosk.fixture.store;
        const ConsoleCapture &console = kiosk.fixture.console;
        store.setSendLimit(std::chrono::milliseconds(15000));
        store.clearTable();
        store.addToCart(kiosk.item(0), 1.0);
        QVERIFY(store.selectEntryAt(0));
        const quint16 port = peer.port();
        peer.stop();
        QTRY_VERIFY_WITH_TIMEOUT(linkIsDown(), 5000);
        QVERIFY(peer.start(port));
        peer.server().orderReplies().set(tabivo::posdemo::OrderReplyMode::Withhold);
        const int loadsBefore = console.count("end get full dataSet");
        const Outcome first = startSend(store);
        QTRY_VERIFY_WITH_TIMEOUT(console.count("end get full dataSet") == loadsBefore + 1
                                     && peer.server().orderReplies().heldCount() == 1,
                                 10000);
        QVERIFY(store.orderMutex());
        QVERIFY(!first->has_value());
        QVERIFY(store.addNoteToSelected(QStringLiteral("no ice"), QString()));
        const Outcome second = startSend(store);
        QVERIFY(second->has_value());
        QCOMPARE(**second, false);
        peer.server().orderReplies().release();
        QTRY_VERIFY_WITH_TIMEOUT(first->has_value(), 5000);
        QCOMPARE(**first, true);
        QVERIFY(!store.orderMutex());
        QCOMPARE(sentOrders(peer).size(), 1);
    }

    // A kiosk at a table that has no order yet sends twice: its first send's order, pushed back by
    // the POS server, becomes its current order, so the second send adds to that order.
    void twoSendsFromANewlyOpenedTableMakeOneOrder()
    {
        DemoPeer peer;
        KioskAtTable kiosk(peer);
        QTRY_VERIFY_WITH_TIMEOUT(kiosk.ready(), 20000);
        Vantro15Store &store = *kiosk.fixture.store;
        tabivo::posdemo::PosState &pos = peer.server().state();
        QVERIFY(pos.openOrderIdsOfTable(kKioskTable).empty());
        store.clearTable();
        store.addToCart(kiosk.item(0), 1.0);
        Outcome result = startSend(store);
        QTRY_VERIFY_WITH_TIMEOUT(result->has_value(), 5000);
        QCOMPARE(**result, true);
        QTRY_VERIFY(store.currentOrderMaster()->mOrderID.value_or(0) > 0);
        QCOMPARE(store.currentOrderEntries().size(), 1);
        store.addToCart(kiosk.item(1), 1.0);
        result = startSend(store);
        QTRY_VERIFY_WITH_TIMEOUT(result->has_value(), 5000);
        QCOMPARE(**result, true);
        const std::vector<std::int64_t> orders = pos.openOrderIdsOfTable(kKioskTable);
        QCOMPARE(orders.size(), std::size_t(1));
        QCOMPARE(pos.entriesOf(orders.front()).size(), std::size_t(2));
        QTRY_COMPARE(store.currentOrderEntries().size(), 2);
    }

    void aSendWithTheHubDownReconnectsFirst()
    {
        DemoPeer peer;
        KioskAtTable kiosk(peer);
        QTRY_VERIFY_WITH_TIMEOUT(kiosk.ready(), 20000);
        Vantro15Store &store = *kiosk.fixture.store;
        store.clearTable();
        store.addToCart(kiosk.item(0), 1.0);
        // The connection goes down; no request has noticed yet.
        const quint16 port = peer.port();
        peer.stop();
        // The close handler's one quick restart fails against the stopped server; the link then
        // stays down (its next retry is seconds away).
        QTRY_VERIFY_WITH_TIMEOUT(kiosk.fixture.console.count("====================  DisConnected") == 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(linkIsDown(), 5000);
        QVERIFY(!store.checkConnection());
        QVERIFY(peer.start(port));
        const Outcome result = startSend(store);
        QTRY_VERIFY_WITH_TIMEOUT(result->has_value(), 10000);
        QCOMPARE(**result, true);
        QVERIFY(store.newOrderEntries().isEmpty());
        // The order went over the new connection, after the handshake.
        const QList<QStringList> methods = peer.invokedMethods();
        QCOMPARE(methods.size(), 1);
        QCOMPARE(methods[0].count(QStringLiteral("sendOrder")), 1);
        QCOMPARE(sentOrders(peer).size(), 1);
    }
};

TABIVO_TEST_GUILESS_MAIN(TestOrdersDemo)
#include "tst_orders_demo.moc"
