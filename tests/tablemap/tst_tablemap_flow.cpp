// Tapping tables and entering a table, on a clock the test moves: calls cleared, move mode, the
// open question, the wait for the table's order, "Select Order" and the customer count.
#include "table_flow_fixture.h"
#include "table_refresh_timer.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QTest>

using namespace tablemaptest;

namespace {

// Drives the tap handler as a waiter would and checks which requests go out, which questions come
// up and when the screen changes. A test sets the floor with staffFloor, taps a table, then lets
// waiting work run with settle or moves the clock with advance. Replies from the POS server are
// pushed by hand, so a test decides when an order arrives, or that it never does. The store's
// bTableTap stays true while a tap is handled, and many tests end by checking that it was
// released.
const QString kFailedText = QStringLiteral("failed to get previous order \n Do you want to start new order");

// A staff device with table 5 opened (and called) and table 6 free, in group 1.
void staffFloor(Harness &h, const std::string &table5Extra = {})
{
    h.store->changeAppType(2);
    h.store->selectTableGroup(1);
    // Table 5 goes first and table 6 second. Tests that read tableMasters by index depend on this
    // order.
    h.tables({table(5, 1, 0, 1, table5Extra), table(6, 1, 1, 0)});
}

// The order the POS server pushes for table 5.
void pushOrderOfTable5(Harness &h)
{
    // The payload is a pair, the order and then its entries. Here the entries are empty, and the
    // order alone is enough for the flow to count it as arrived.
    h.push("currentOrder", R"([{"orderId":57,"tableId":5,"customerCount":2}, []])");
}

} // namespace

// The times in atMs are on the test's clock, which settle does not move. A limit is checked by
// stopping just short of it and then stepping over it, so a changed delay in the flow shows up
// here as a failed comparison.
class TableMapFlow : public QObject
{
    Q_OBJECT
private slots:
    void tapClearsCallAndBillThenAsksForTables()
    {
        Harness h;
        staffFloor(h, R"("callStaff":true,"requestBill":true)");
        h.flow.handleTap(5);
        h.settle();
        // The two clearing requests, which differ in their last argument, go out before the tables
        // are asked for, and the table's order comes after that. Requests beyond the fourth are
        // not compared.
        QCOMPARE(h.requests->calls.mid(0, 4),
                 (QStringList{"callStaff(5,false,0)", "callStaff(5,false,1)", "getTables(true)",
                              "getCurrentTableOrder(5)"}));
    }

    void secondTapWhileTheFirstIsHandledIsDropped()
    {
        Harness h;
        staffFloor(h);
        h.flow.handleTap(6); // asks whether to open, and waits
        QCOMPARE(h.questions.size(), 1);
        // This tap arrives while the question for table 6 is still open. It must add neither a
        // question nor a request.
        h.flow.handleTap(5);
        h.settle();
        QCOMPARE(h.questions.size(), 1);
        QVERIFY(h.requests->calls.isEmpty());
        QVERIFY(h.store->bTableTap());
        h.flow.answer(h.questions[0].ask, false);
        h.settle();
        QVERIFY(!h.store->bTableTap());
        // Still empty after the answer: Cancel opens nothing, and the dropped tap on table 5 is
        // not made up for later.
        QVERIFY(h.requests->calls.isEmpty());
    }

    void moveModeWithNothingChosenOnAClosedTable()
    {
        Harness h;
        staffFloor(h);
        // Answers a question as soon as it is asked, so the flow runs through without the test
        // stepping in.
        h.answerWith = [&](int ask, const QString &) { h.flow.answer(ask, true); };
        h.flow.switchMoveMode();
        h.flow.handleTap(6);
        h.settle();
        QCOMPARE(h.questions.size(), 1);
        QCOMPARE(h.questions[0].kind, "alert");
        QCOMPARE(h.questions[0].text, "Table is not opened");
        // The alert does not end move mode, so the next tap can still choose a table. Until then
        // the selected id is -1, move mode's value for nothing chosen.
        QVERIFY(h.store->isTableMove());
        QCOMPARE(h.store->selectTableId(), -1);
    }

    void moveOntoItselfCancelledEndsMoveMode()
    {
        Harness h;
        staffFloor(h);
        h.answerWith = [&](int ask, const QString &) { h.flow.answer(ask, false); };
        h.flow.switchMoveMode();
        // The first tap chooses table 5 as the source and asks nothing. The second, on the same
        // table, finds it opened and asks, which is why one question is expected in total.
        h.flow.handleTap(5);
        h.settle();
        QCOMPARE(h.store->selectTableId(), 5);
        h.flow.handleTap(5);
        h.settle();
        QCOMPARE(h.questions.size(), 1);
        QCOMPARE(h.questions[0].text, "Table T5 is opened. Do you really want move to this table?");
        QVERIFY(!h.store->isTableMove());
        QCOMPARE(h.store->selectTableId(), -1);
        QVERIFY(h.requests->calls.isEmpty());
    }

    void moveOntoAFreeTableMovesAtOnce()
    {
        Harness h;
        staffFloor(h);
        h.flow.switchMoveMode();
        h.flow.handleTap(5);
        // There is no settle between the taps. Choosing the source must be finished when handleTap
        // returns, or this second tap would be dropped as in
        // secondTapWhileTheFirstIsHandledIsDropped.
        h.flow.handleTap(6);
        h.settle();
        QVERIFY(h.questions.isEmpty());
        // The source comes first and the target second. A free target needs no question, and
        // nothing else is requested.
        QCOMPARE(h.requests->calls, QStringList{"moveTable(5,6)"});
        QVERIFY(!h.store->isTableMove());
    }

    void openingAClosedTableEntersItAsNew()
    {
        Harness h;
        staffFloor(h);
        h.answerWith = [&](int ask, const QString &) { h.flow.answer(ask, true); };
        h.flow.handleTap(6);
        h.settle();
        QCOMPARE(h.questions[0].text, "Table T6 is not opened. Do you want to open this table?");
        QCOMPARE(h.requests->calls, QStringList{"openTable(6)"});
        // One millisecond short of the 500 ms pause between opening the table and asking for its
        // order: openTable is still the one request sent.
        h.advance(499ms);
        QCOMPARE(h.requests->calls.size(), 1);
        h.advance(1ms);
        QCOMPARE(h.requests->calls.last(), "getCurrentTableOrder(6)");
        // The flow moves on 250 ms after the request although no order was pushed, since a table
        // just opened has none to wait for: 500 + 250 = 750 ms.
        h.advance(250ms);
        QCOMPARE(h.navigations.size(), 1);
        QCOMPARE(h.navigations[0].route, "/tabivo");
        QCOMPARE(h.navigations[0].atMs, 750);
        QVERIFY(!h.store->bTableTap());
    }

    // The order arrives 0.9 s after the request: seen at the fifth check, 1 s after it.
    void orderArrivingLateIsSeenAtTheFifthCheck()
    {
        Harness h;
        staffFloor(h);
        h.flow.handleTap(5);
        h.advance(900ms);
        QVERIFY(h.navigations.isEmpty());
        pushOrderOfTable5(h);
        // This brings the clock to 1100 ms. Checks run every 250 ms from 0, so the fifth is at
        // 1000 ms, and the order pushed at 900 ms is noticed there, not on arrival.
        h.advance(200ms);
        QCOMPARE(h.navigations.size(), 1);
        QCOMPARE(h.navigations[0].atMs, 1000);
        QVERIFY(h.questions.isEmpty());
        QCOMPARE(h.console.count("waiting for get order..."), 5);
        QCOMPARE(h.store->currentOrderMaster()->mOrderID, 57);
        QVERIFY(h.store->bFetchOrder());
    }

    void noAnswerAsksToStartANewOrder_data()
    {
        QTest::addColumn<bool>("start");
        QTest::newRow("Cancel stays on the map") << false;
        QTest::newRow("Ok opens the empty order") << true;
    }
    void noAnswerAsksToStartANewOrder()
    {
        QFETCH(bool, start);
        Harness h;
        staffFloor(h);
        h.flow.handleTap(5);
        // The wait lasts 15 times 250 ms, or 3750 ms. At 3700 ms there must be no question yet;
        // the next step passes the limit.
        h.advance(3700ms);
        QVERIFY(h.questions.isEmpty());
        h.advance(100ms);
        QCOMPARE(h.questions.size(), 1);
        QCOMPARE(h.questions[0].text, kFailedText);
        QCOMPARE(h.questions[0].atMs, 3750);
        // The tap still counts as being handled while the question waits, so other taps are
        // dropped until it is answered.
        QVERIFY(h.store->bTableTap());
        h.flow.answer(h.questions[0].ask, start);
        h.settle();
        QCOMPARE(h.navigations.size(), start ? 1 : 0);
        // The current order is the empty one, id 0, after either answer. Cancel and Ok differ in
        // whether the screen changes.
        QCOMPARE(h.store->currentOrderMaster()->mOrderID, 0);
        QVERIFY(!h.store->bTableTap());
    }

    // The table page (and its flows) can go while a question is on screen: the flow must end
    // then, not wait for an answer that can no longer come, and take the next tap again.
    void questionOpenWhenThePageGoesEndsItsFlow()
    {
        Harness h;
        staffFloor(h);
        // This handler is made apart from h.flow and on the heap, because the test has to delete
        // it while its question is open.
        auto *page = new tabivo::tablemap::TableTapHandler;
        page->setStore(h.store.get());
        QSignalSpy asked(page, &tabivo::tablemap::ScreenAsker::questionAsked);
        page->handleTap(5);
        h.advance(3800ms);
        QCOMPARE(asked.size(), 1);
        QVERIFY(h.store->bTableTap());
        delete page;
        // Woken from the event loop, never inside the deletion.
        QVERIFY(h.store->bTableTap());
        h.settle();
        // Once the event loop has run, the flow has ended and given up the tap. If it stayed set,
        // the store would go on dropping taps after the page was gone.
        QVERIFY(!h.store->bTableTap());
        QVERIFY(h.navigations.isEmpty());
    }

    void answerWithoutOrderOpensTheEmptyOrderAfterTheChecks()
    {
        Harness h;
        staffFloor(h);
        h.flow.handleTap(5);
        h.advance(300ms);
        // The server answers, but with no order. That does not shorten the wait: the flow still
        // goes through its checks until 3750 ms, then opens the empty order without asking.
        h.push("currentOrder", R"([null, []])");
        h.advance(4000ms);
        QVERIFY(h.questions.isEmpty());
        QCOMPARE(h.navigations.size(), 1);
        QCOMPARE(h.navigations[0].atMs, 3750);
    }

    void twoOpenOrdersAskWhichOne_data()
    {
        QTest::addColumn<int>("chosen"); // -1: a tap outside
        QTest::newRow("second order chosen") << 1;
        QTest::newRow("tap outside") << -1;
    }
    void twoOpenOrdersAskWhichOne()
    {
        QFETCH(int, chosen);
        Harness h;
        staffFloor(h);
        // Both orders are open on table 5, and the entry belongs to the second, so rows[1] is
        // where it must show up. Amounts and quantities keep one decimal: 30.0 is shown as $30.0.
        h.orders(R"([{"orderId":57,"tableId":5,"orderStatus":0,"totalEntryAmount":12.5},
                     {"orderId":58,"tableId":5,"orderStatus":0,"totalEntryAmount":30.0}])",
                 R"([{"orderEntryId":1,"orderId":58,"menuItemName":"Soup","quantity":1.0}])");
        h.flow.handleTap(5);
        h.settle();
        QCOMPARE(h.questions.size(), 1);
        QCOMPARE(h.questions[0].kind, "selectOrder");
        // No table is selected while the question is open, so a tap outside leaves nothing to
        // undo.
        QVERIFY(!h.store->selectTableId());
        const QVariantList rows = h.flow.openOrders(5);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].toMap()["title"].toString(), "#57  Total amount: $12.5");
        QCOMPARE(rows[1].toMap()["title"].toString(), "#58  Total amount: $30.0");
        QCOMPARE(rows[1].toMap()["entries"].toList()[0].toMap()["quantity"].toString(), "1.0");
        // The choice goes in through chooseOrder before the question is closed. The answer itself
        // is an empty value in both rows, so it cannot tell a choice from a tap outside.
        if (chosen >= 0)
            h.flow.chooseOrder(rows[chosen].toMap()["orderId"].toLongLong());
        h.flow.answer(h.questions[0].ask, QVariant());
        h.settle();
        QCOMPARE(h.navigations.size(), chosen >= 0 ? 1 : 0);
        QCOMPARE(h.requests->calls.contains("getCurrentOrder(58)"), chosen >= 0);
        QCOMPARE(h.store->selectTableId().has_value(), chosen >= 0);
        QVERIFY(!h.store->bTableTap());
    }

    void customerCountAskedOnStaffNotOnKiosk_data()
    {
        QTest::addColumn<int>("appType");
        QTest::addColumn<bool>("asked");
        QTest::newRow("staff device") << 2 << true;
        QTest::newRow("kiosk") << 0 << false;
    }
    void customerCountAskedOnStaffNotOnKiosk()
    {
        QFETCH(int, appType);
        QFETCH(bool, asked);
        Harness h;
        staffFloor(h);
        // Replaces the staff type that staffFloor has set; the floor itself stays the same.
        h.store->changeAppType(appType);
        h.store->useCustomerCount = true;
        h.store->clearTable(); // as the request for the table's orders leaves it
        h.store->setSelectTableId(6);
        h.flow.gotoOrderPage(true);
        h.settle();
        QCOMPARE(h.questions.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(h.questions[0].title, "Number of Customers");
            QVERIFY(!h.flow.enterCustomerCount("99999999999999999999")); // beyond 64 bits: stays open
            QVERIFY(h.flow.enterCustomerCount(""));
            h.flow.answer(h.questions[0].ask, true);
            QCOMPARE(h.store->currentCustomer(), 0);
            // The count is kept in two places: as the store's current customer number and as text
            // in the table's mReserved1. Index 1 is table 6.
            QCOMPARE(h.store->tableMasters()[1].mReserved1, "0");
            // After the answer the staff device waits 400 ms before the screen changes. The kiosk
            // row skips the question and has navigated by the end of settle.
            h.advance(399ms);
            QVERIFY(h.navigations.isEmpty());
            h.advance(1ms);
        }
        QCOMPARE(h.navigations.size(), 1);
    }

    void refreshTimerRingsForTheGroupsFirstTable()
    {
        Harness h;
        staffFloor(h, R"("callStaff":true)");
        tabivo::tablemap::TableRefreshTimer timer;
        timer.setStore(h.store.get());
        QSignalSpy rang(&timer, &tabivo::tablemap::TableRefreshTimer::callsAnnounced);
        QSignalSpy ticked(h.store.get(), &Vantro15Store::nowChanged);
        timer.start();
        // With a second timer running, the ring and the "enter Timer" line would each be counted
        // twice at 10 s.
        timer.start(); // one timer per visit
        h.advance(9999ms);
        QCOMPARE(rang.count(), 0);
        h.advance(1ms);
        QCOMPARE(rang.count(), 1);
        QCOMPARE(h.console.count("enter Timer"), 1);
        // Group 2 has no tables, so the next 10 s period passes without a ring, although table 5
        // in group 1 is still calling.
        h.store->selectTableGroup(2);
        h.advance(10s);
        QCOMPARE(rang.count(), 1);
        timer.stop();
        h.advance(20s);
        QVERIFY(ticked.count() >= 1);
        // Nothing may be left waiting on the clock after stop, even with another 20 s gone by.
        QCOMPARE(h.clock->pendingCount(), 0);
    }

    void longPressAsksAboutAlcohol()
    {
        Harness h;
        staffFloor(h);
        // The answer is no, yet a request is still sent, carrying false. Here Cancel is an answer
        // in its own right and does not leave the table as it was without telling the server.
        h.answerWith = [&](int ask, const QString &) { h.flow.answer(ask, false); };
        h.flow.askAlcoholBan(5);
        h.settle();
        QCOMPARE(h.questions[0].title, "Ban Alcohol table T5?");
        QCOMPARE(h.questions[0].text, "Do you want to ban alcohol to this table?");
        QCOMPARE(h.requests->calls, QStringList{"banItemGroup(5,false)"});
    }
};

TABIVO_TEST_GUILESS_MAIN(TableMapFlow)
#include "tst_tablemap_flow.moc"
