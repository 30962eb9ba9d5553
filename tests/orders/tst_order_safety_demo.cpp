// A waiter's send that ends without an answer, against the demo POS server: whatever happened to
// the order, after the person does what the screen says (leaving for the table map, entering the
// table again, pressing send), the POS server holds every confirmed line exactly once.
#include "cart_actions.h"
#include "demo_peer.h"
#include "preferences_file.h"
#include "store_harness.h"
#include "test_main.h"

#include <hub_connection.h>

#include <QCoroTask>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

using namespace testsupport;
using tabivo::posdemo::OrderReplyMode;
using tabivo::sending::CheckState;
namespace checkTexts = tabivo::sending::checkTexts;

namespace {

constexpr qint64 kTable = 5;

QCoro::Task<void> run(QCoro::Task<bool> task, std::shared_ptr<bool> done)
{
    co_await std::move(task);
    *done = true;
}

class WaiterAtTable
{
public:
    explicit WaiterAtTable(DemoPeer &peer)
        : fixture(StoreOptions::ownStart(serverMember(peer.address()) + ",\"appType\":2")),
          actions(*fixture.store),
          peer(peer)
    {
        fixture.store->setSendLimit(std::chrono::milliseconds(400));
        fixture.store->mainStartTask();
    }
    Vantro15Store &store() { return *fixture.store; }
    bool ready()
    {
        return store().isConnected() && store().menuItems().size() >= 3 && !store().tableMasters().isEmpty()
            && fixture.console.lines.contains("end get full dataSet");
    }
    // What the table entry flow asks for when a waiter taps the table on the map.
    void enterTable() { store().getCurrentTableOrders(kTable); }
    void order(int item) { QVERIFY(store().addItemToCart(store().menuItems().at(item).mMenuItemID.value(), 1.0)); }
    // One press of "Order Confirm"; true once the press has run its course.
    std::shared_ptr<bool> pressSend()
    {
        auto done = std::make_shared<bool>(false);
        run(actions.pressSend(), done);
        return done;
    }
    qint64 itemId(int item) { return store().menuItems().at(item).mMenuItemID.value(); }
    // Quantity of each dish on the POS server's open orders of the table.
    std::map<qint64, double> onPos()
    {
        std::map<qint64, double> dishes;
        auto &pos = peer.server().state();
        for (const std::int64_t order : pos.openOrderIdsOfTable(kTable))
            for (const json::Value &entry : pos.entriesOf(order))
                dishes[entry.find("menuItemId")->toInt()] += entry.find("quantity")->toReal();
        return dishes;
    }
    int sendsReceived()
    {
        int sends = 0;
        for (const QStringList &methods : peer.invokedMethods())
            sends += int(methods.count(QStringLiteral("sendOrder")));
        return sends;
    }

    StoreHarness fixture;
    tabivo::cart::CartActions actions;
    DemoPeer &peer;
};

} // namespace

class TestOrderSafetyDemo : public QObject
{
    Q_OBJECT
private slots:
    // (a) The POS holds the order untaken and the link drops; it never takes it.
    void anUntakenOrderOnADroppedLinkIsSentAgainOnce()
    {
        DemoPeer peer;
        WaiterAtTable waiter(peer);
        QTRY_VERIFY_WITH_TIMEOUT(waiter.ready(), 20000);
        Vantro15Store &store = waiter.store();
        QSignalSpy reports(&store, &Vantro15Store::sendCheckReport);
        QSignalSpy messages(&waiter.actions, &tabivo::cart::CartActions::message);
        peer.server().orderReplies().set(OrderReplyMode::Withhold);
        waiter.enterTable();
        waiter.order(0);
        waiter.pressSend();
        // Past the limit the POS is asked: the order is not there, but its call is still open.
        QTRY_COMPARE_WITH_TIMEOUT(store.sendCheckState(), CheckState::waitingForAnswer, 5000);
        QVERIFY(reports.contains({checkTexts::checking}));
        QVERIFY(reports.contains({checkTexts::waiting}));
        QVERIFY(!messages.contains({tabivo::cart::texts::sendFailed}));
        // A press meanwhile sends nothing.
        waiter.pressSend();
        QTRY_VERIFY(messages.contains({checkTexts::stillChecking}));
        QCOMPARE(waiter.sendsReceived(), 1);

        peer.server().hub().dropAll();
        QTRY_COMPARE_WITH_TIMEOUT(store.sendCheckState(), CheckState::none, 10000);
        QCOMPARE(reports.last(), QVariantList{checkTexts::notFound});
        QCOMPARE(store.newOrderEntries().size(), 1);

        // The waiter goes to the map and enters the table again: the line is still there.
        waiter.enterTable();
        QCOMPARE(store.newOrderEntries().size(), 1);
        QTRY_VERIFY(store.bFetchOrder());
        peer.server().orderReplies().set(OrderReplyMode::Normal);
        const auto press = waiter.pressSend();
        QTRY_VERIFY_WITH_TIMEOUT(*press, 5000);
        QVERIFY(store.newOrderEntries().isEmpty());
        QCOMPARE(waiter.onPos(), (std::map<qint64, double>{{waiter.itemId(0), 1.0}}));
    }

    // (b) The POS takes the order and the link drops before its answer arrives.
    void aTakenOrderWhoseAnswerIsLostLeavesTheCartAsSent()
    {
        DemoPeer peer;
        WaiterAtTable waiter(peer);
        QTRY_VERIFY_WITH_TIMEOUT(waiter.ready(), 20000);
        Vantro15Store &store = waiter.store();
        QSignalSpy reports(&store, &Vantro15Store::sendCheckReport);
        peer.server().orderReplies().set(OrderReplyMode::LostReply);
        waiter.enterTable();
        waiter.order(0);
        waiter.order(1);
        waiter.pressSend();
        QTRY_COMPARE_WITH_TIMEOUT(waiter.onPos().size(), std::size_t(2), 5000);
        peer.server().hub().dropAll();
        QTRY_VERIFY_WITH_TIMEOUT(reports.contains({checkTexts::found}), 10000);
        QCOMPARE(store.sendCheckState(), CheckState::none);
        QVERIFY(store.newOrderEntries().isEmpty());
        // Entering the table again brings nothing back; a press sends nothing.
        waiter.enterTable();
        QVERIFY(store.newOrderEntries().isEmpty());
        peer.server().orderReplies().set(OrderReplyMode::Normal);
        const auto press = waiter.pressSend();
        QTRY_VERIFY(*press);
        QCOMPARE(waiter.sendsReceived(), 1);
        QCOMPARE(waiter.onPos(), (std::map<qint64, double>{{waiter.itemId(0), 1.0}, {waiter.itemId(1), 1.0}}));
    }

    // (c) The answer comes after the limit on a live link: sending stays locked until it does.
    void aLateAnswerOnALiveLinkDecides()
    {
        DemoPeer peer;
        WaiterAtTable waiter(peer);
        QTRY_VERIFY_WITH_TIMEOUT(waiter.ready(), 20000);
        Vantro15Store &store = waiter.store();
        QSignalSpy reports(&store, &Vantro15Store::sendCheckReport);
        peer.server().orderReplies().set(OrderReplyMode::Delay, 2500);
        waiter.enterTable();
        waiter.order(0);
        waiter.pressSend();
        QTRY_COMPARE_WITH_TIMEOUT(store.sendCheckState(), CheckState::waitingForAnswer, 5000);
        QVERIFY(store.orderInDoubt());
        waiter.pressSend();
        QTRY_VERIFY_WITH_TIMEOUT(reports.contains({checkTexts::lateSent}), 10000);
        QCOMPARE(store.sendCheckState(), CheckState::none);
        QVERIFY(store.newOrderEntries().isEmpty());
        waiter.enterTable();
        QVERIFY(store.newOrderEntries().isEmpty());
        QCOMPARE(waiter.sendsReceived(), 1);
        QCOMPARE(waiter.onPos(), (std::map<qint64, double>{{waiter.itemId(0), 1.0}}));
    }

    // (d) An error answer: the POS said no, so the lines are offered for sending again.
    void anErrorAnswerKeepsTheLinesForTheNextSend()
    {
        DemoPeer peer;
        WaiterAtTable waiter(peer);
        QTRY_VERIFY_WITH_TIMEOUT(waiter.ready(), 20000);
        Vantro15Store &store = waiter.store();
        QSignalSpy reports(&store, &Vantro15Store::sendCheckReport);
        peer.server().orderReplies().set(OrderReplyMode::Error);
        waiter.enterTable();
        waiter.order(0);
        waiter.order(2);
        waiter.pressSend();
        QTRY_VERIFY_WITH_TIMEOUT(reports.contains({checkTexts::notFound}), 5000);
        QCOMPARE(store.newOrderEntries().size(), 2);
        waiter.enterTable();
        QCOMPARE(store.newOrderEntries().size(), 2);
        peer.server().orderReplies().set(OrderReplyMode::Normal);
        const auto press = waiter.pressSend();
        QTRY_VERIFY_WITH_TIMEOUT(*press, 5000);
        QCOMPARE(waiter.onPos(), (std::map<qint64, double>{{waiter.itemId(0), 1.0}, {waiter.itemId(2), 1.0}}));
    }

    // No answer at all (the POS is gone): the state is unknown, and the next press checks before
    // it sends.
    void anUnknownOutcomeIsCheckedByTheNextPress()
    {
        auto peer = std::make_unique<DemoPeer>();
        WaiterAtTable waiter(*peer);
        QTRY_VERIFY_WITH_TIMEOUT(waiter.ready(), 20000);
        Vantro15Store &store = waiter.store();
        QSignalSpy reports(&store, &Vantro15Store::sendCheckReport);
        peer->server().orderReplies().set(OrderReplyMode::Withhold);
        waiter.enterTable();
        waiter.order(1);
        waiter.pressSend();
        QTRY_VERIFY_WITH_TIMEOUT(peer->server().orderReplies().heldCount() == 1, 5000);
        const quint16 port = peer->port();
        peer->stop();
        QTRY_COMPARE_WITH_TIMEOUT(store.sendCheckState(), CheckState::unknown, 15000);
        QCOMPARE(reports.last(), QVariantList{checkTexts::unknown});
        QCOMPARE(store.newOrderEntries().size(), 1);
        QVERIFY(peer->start(port));
        const auto press = waiter.pressSend();
        QTRY_VERIFY_WITH_TIMEOUT(*press, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(reports.contains({checkTexts::notFound}), 15000);
        QTRY_VERIFY(store.newOrderEntries().isEmpty());
        WaiterAtTable &w = waiter;
        QCOMPARE(w.onPos(), (std::map<qint64, double>{{w.itemId(1), 1.0}}));
    }

    // The device is killed with three unsent lines (or while the journal writes the next change,
    // between writing and renaming): started again, entering the table shows the three lines as
    // unsent, as they were.
    void aKilledDeviceFindsItsUnsentLinesAgain_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("killed") << QString();
        QTest::newRow("killed mid-write") << QStringLiteral("--crash-before-rename");
    }
    void aKilledDeviceFindsItsUnsentLinesAgain()
    {
        QFETCH(QString, mode);
        DemoPeer peer;
        QTemporaryDir dir;
        const QString options = testsupport::writePreferences(dir, serverMember(peer.address()) + ",\"appType\":2");
        QProcess device;
        device.setProcessChannelMode(QProcess::MergedChannels);
        QStringList arguments{options, QString::number(kTable)};
        if (!mode.isEmpty())
            arguments << mode;
        device.start(QStringLiteral(CART_JOURNAL_CHILD), arguments);
        QByteArray printed;
        QTRY_VERIFY_WITH_TIMEOUT((printed += device.readAll()).contains("cart ready"), 20000);
        if (mode.isEmpty())
            device.kill(); // SIGKILL
        QTRY_COMPARE_WITH_TIMEOUT(device.state(), QProcess::NotRunning, 10000);
        QCOMPARE(device.exitStatus(), QProcess::CrashExit);

        Vantro15Store store(options);
        store.mainStartTask();
        QTRY_VERIFY_WITH_TIMEOUT(store.isConnected() && store.menuItems().size() >= 4, 20000);
        QVERIFY(store.newOrderEntries().isEmpty());
        store.getCurrentTableOrders(kTable);
        QCOMPARE(store.newOrderEntries().size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(store.newOrderEntries().at(i).mMenuItemID, store.menuItems().at(i).mMenuItemID);
            QCOMPARE(store.newOrderEntries().at(i).mQuantity, 1.0);
        }
        QVERIFY(!store.orderInDoubt());
        // Another table's cart is its own.
        store.getCurrentTableOrders(kTable + 1);
        QVERIFY(store.newOrderEntries().isEmpty());
        QCOMPARE(peer.server().state().openOrderIdsOfTable(kTable).size(), std::size_t(0));
    }
};

TABIVO_TEST_GUILESS_MAIN(TestOrderSafetyDemo)
#include "tst_order_safety_demo.moc"
