// Order pushes as the hub delivers them (argument arrays parsed from JSON text): the order list,
// the current order and one order by id, with their console lines.
#include "console_capture.h"
#include "order_fixtures.h"
#include "order_push.h"
#include "test_main.h"

#include <QTest>

using namespace tabivo;
using namespace tabivo::ordersync;
using fixtures::Json;

namespace {

using testsupport::ConsoleCapture;

// The device's side of a push: the order lists it holds and the order it is working on. The
// functions under test write their results back into these fields, so a test sets them up, sends
// JSON and then reads them again.
struct State
{
    QList<OrderMaster> masters;
    QList<OrderEntry> entries;
    std::optional<OrderMaster> master;
    QList<OrderEntry> current;
    QList<OrderEntry> cart;
    // Starts at -1, a table id none of the pushes below carries. An empty value means that no
    // table is chosen.
    std::optional<qint64> table{-1};
    bool kiosk = false;

    CurrentOrder order() { return {master, current, cart, table, kiosk}; }
    OrderLists lists() { return {masters, entries}; }

    // The temporary Json lives until the whole call has ended, so the array taken from it stays
    // valid while the push is applied.
    void orderList(const std::string &json) { applyOrderList(Json(json).array(), lists(), order()); }
    ByIdOutcome byId(const std::string &json, bool kitchenHeld = false)
    {
        // The last argument is asked whether the kitchen held an order; here it gives the same
        // answer for whatever id it is asked about.
        return applyOrderById(Json(json).array(), lists(), order(), [=](qint64) { return kitchenHeld; });
    }
};

// Starts from a blank record, so fields a test does not name have their blank values. An empty
// `count` stands for a customer count nobody has entered.
OrderMaster header(qint64 id, qint64 table, std::optional<qint64> count)
{
    OrderMaster m = OrderMaster::blank();
    m.mOrderID = id;
    m.mTableID = table;
    m.mCustomerCount = count;
    return m;
}

// Keeps the order of the list, which tests rely on to see where an entry was put. An entry without
// an id shows as -1.
QList<qint64> entryIds(const QList<OrderEntry> &entries)
{
    QList<qint64> ids;
    for (const OrderEntry &e : entries)
        ids << e.mOrderEntryID.value_or(-1);
    return ids;
}

} // namespace

// The raw strings are the argument arrays of a push: headers and entries for the order list,
// header and entries for the current order, and id, header and entries for one order.
class TestOrderPush : public QObject
{
    Q_OBJECT
private slots:
    // A bad record costs only itself. Orders 1 and 3 are kept around a header with a text id and a
    // null one, and these two together give a single error line. Entry 11 has no order id, so it
    // is dropped with a line of its own.
    void orderListSkipsAMalformedHeaderWithOneLine()
    {
        ConsoleCapture console;
        State s;
        s.orderList(R"([[{"orderId":1},{"orderId":"2"},null,{"orderId":3}],
                        [{"orderEntryId":10,"orderId":1,"quantity":1.0},{"orderEntryId":11,"quantity":1}]])");
        QCOMPARE(s.masters.size(), 2);
        QCOMPARE(s.masters[1].mOrderID, 3);
        QCOMPARE(entryIds(s.entries), QList<qint64>{10});
        QCOMPARE(console.count("****** listen_getCurrentOrders Master ERROR "), 1);
        QCOMPARE(console.count("****** listen_getCurrentOrder Entry ERROR "), 1);
    }

    // The arguments must be two arrays. Anything else throws before the held list is touched, so a
    // broken push cannot empty it.
    void orderListWithAWrongKindListChangesNothing()
    {
        State s;
        s.masters = {header(1, 5, 2)};
        QVERIFY_THROWS_EXCEPTION(std::exception, s.orderList(R"([{"orderId":1}, null])"));
        QCOMPARE(s.masters.size(), 1);
    }

    // The count entered on this device fills in when the push has none or a negative one; a usable
    // pushed count replaces it.
    void orderListPromotesTheTablesOrder_data()
    {
        QTest::addColumn<QString>("pushedCount");
        QTest::addColumn<qint64>("count");
        QTest::newRow("pushed empty: entered 3 wins") << "null" << qint64(3);
        QTest::newRow("pushed negative: entered 3 wins") << "-1" << qint64(3);
        QTest::newRow("pushed 2 stays") << "2" << qint64(2);
    }
    void orderListPromotesTheTablesOrder()
    {
        QFETCH(QString, pushedCount);
        QFETCH(qint64, count);
        ConsoleCapture console;
        State s;
        // Order id 0 marks an order opened here that has no id from the server yet, which is what
        // lets the push supply one.
        s.master = header(0, 5, 3);
        s.table = 5;
        s.cart = {fixtures::line(7, 1)};
        // Orders 57 and 58 both stand at table 5, and the first one is taken. Of the entries, 1
        // and 3 belong to 57 and become the current lines, while 2 belongs to order 40. The cart
        // line is stamped with 57 as well.
        s.orderList(QStringLiteral(R"([[{"orderId":40,"tableId":4},{"orderId":57,"tableId":5,"customerCount":%1},
                                        {"orderId":58,"tableId":5}],
                                       [{"orderEntryId":1,"orderId":57},{"orderEntryId":2,"orderId":40},
                                        {"orderEntryId":3,"orderId":57}]])")
                        .arg(pushedCount)
                        .toStdString());
        QCOMPARE(s.master->mOrderID, 57);
        QCOMPARE(s.master->mCustomerCount, count);
        QCOMPARE(entryIds(s.current), (QList<qint64>{1, 3}));
        QCOMPARE(s.cart.first().mOrderID, 57);
        QVERIFY(console.lines.contains("new Order orderId updated 57"));
    }

    // An order is adopted only when its table is the chosen one. Table 6 has no order in the push,
    // so the id stays 0, and an empty table matches nothing.
    void orderListLeavesAnUnknownOrderOfAnotherTable()
    {
        State s;
        s.master = header(0, 6, 3);
        s.table = 6;
        s.orderList(R"([[{"orderId":57,"tableId":5}], []])");
        QCOMPARE(s.master->mOrderID, 0);
        s.table = std::nullopt; // no table chosen: nothing to look for either
        s.orderList(R"([[{"orderId":57,"tableId":5}], []])");
        QCOMPARE(s.master->mOrderID, 0);
    }

    // Null for both arguments means that there is no current order: the id 57 and the lines go,
    // and a blank header takes their place. Only the customer count of 4 is carried over, as it
    // was entered on this device.
    void currentOrderNullGivesABlankHeaderWithTheEnteredCount()
    {
        ConsoleCapture console;
        State s;
        s.master = header(57, 5, 4);
        s.current = {fixtures::line(7, 1)};
        applyCurrentOrder(Json("[null, null]").array(), s.order());
        OrderMaster expected = OrderMaster::blank();
        expected.mCustomerCount = 4;
        QVERIFY(*s.master == expected);
        QVERIFY(s.current.isEmpty());
        QCOMPARE(console.lines,
                 (QStringList{"begin process listen_getCurrentOrder", "listen_getCurrentOrder.........Done"}));
    }

    // 1.0 is not accepted as an id because it is not written as an integer. The error is thrown
    // before anything is assigned, so order 57 stays current.
    void currentOrderWithABadHeaderChangesNothing()
    {
        State s;
        s.master = header(57, 5, 4);
        QVERIFY_THROWS_EXCEPTION(RecordError, applyCurrentOrder(Json(R"([{"orderId":1.0}, []])").array(), s.order()));
        QCOMPARE(s.master->mOrderID, 57);
    }

    // Held entries with a pushed id are taken out wherever they are and the pushed one is added at
    // the end: ids 1, 2, 1 become 2, 1, the last with the new quantity 3. The header of order 57
    // moves behind 58 in the same way.
    void byIdReplacesEntriesWherevertheyStand()
    {
        State s;
        s.masters = {header(57, 5, 2), header(58, 6, 2)};
        s.entries = {fixtures::line(7, 1), fixtures::line(7, 1), fixtures::line(7, 1)};
        s.entries[0].mOrderEntryID = 1;
        s.entries[1].mOrderEntryID = 2;
        s.entries[2].mOrderEntryID = 1; // a duplicate already held is cleared too
        s.byId(R"([57, {"orderId":57,"tableId":5}, [{"orderEntryId":1,"orderId":57,"quantity":3.0}]])");
        QCOMPARE(entryIds(s.entries), (QList<qint64>{2, 1}));
        QCOMPARE(s.entries.last().mQuantity, 3.0);
        QCOMPARE(s.masters.size(), 2);
        QCOMPARE(s.masters.last().mOrderID, 57); // replaced at the end
    }

    // A null header says that the order is gone, so its header and its entries are removed while
    // order 58 keeps both. The removal happens in either row; `done` only tells whether the
    // kitchen held the order.
    void byIdNullHeaderRemovesTheOrder_data()
    {
        QTest::addColumn<bool>("kitchenHeld");
        QTest::newRow("kitchen did not hold it") << false;
        QTest::newRow("kitchen held it: ends at once") << true;
    }
    void byIdNullHeaderRemovesTheOrder()
    {
        QFETCH(bool, kitchenHeld);
        State s;
        s.masters = {header(57, 5, 2), header(58, 6, 2)};
        s.entries = {fixtures::line(7, 1), fixtures::line(7, 1)};
        s.entries[0].mOrderID = 57;
        s.entries[1].mOrderID = 58;
        const ByIdOutcome outcome = s.byId("[57, null, null]", kitchenHeld);
        QCOMPARE(outcome.done, kitchenHeld);
        QCOMPARE(s.masters.size(), 1);
        QCOMPARE(s.masters[0].mOrderID, 58);
        QCOMPARE(s.entries.size(), 1);
        QCOMPARE(s.entries[0].mOrderID, 58);
    }

    // Order 57 at table 5 is current and holds entry 1. When it moves, the chosen table follows to
    // 9 and its own entries replace the lines; entry 6 is left out because it belongs to order 58.
    // An empty entry list does not clear the lines.
    void byIdFollowsTheCurrentOrder_data()
    {
        QTest::addColumn<QString>("push");
        QTest::addColumn<qint64>("table");
        QTest::addColumn<QList<qint64>>("currentEntries");
        QTest::newRow("moved to table 9") << R"([57, {"orderId":57,"tableId":9,"customerCount":2},
                                               [{"orderEntryId":5,"orderId":57},{"orderEntryId":6,"orderId":58}]])"
                                          << qint64(9) << QList<qint64>{5};
        QTest::newRow("no own entries: lines stay")
            << R"([57, {"orderId":57,"tableId":5}, []])" << qint64(5) << QList<qint64>{1};
        QTest::newRow("another order: nothing follows")
            << R"([58, {"orderId":58,"tableId":9}, [{"orderEntryId":5,"orderId":58}]])" << qint64(5)
            << QList<qint64>{1};
    }
    void byIdFollowsTheCurrentOrder()
    {
        QFETCH(QString, push);
        QFETCH(qint64, table);
        QFETCH(QList<qint64>, currentEntries);
        State s;
        s.master = header(57, 5, 4);
        s.table = 5;
        s.current = {fixtures::line(7, 1)};
        s.current[0].mOrderEntryID = 1;
        s.byId(push.toStdString());
        QCOMPARE(s.table, table);
        QCOMPARE(entryIds(s.current), currentEntries);
        // One row pushes a count of 2, yet 4 stays. This differs from the order list, where a
        // pushed count of 2 replaces the entered one.
        QCOMPARE(s.master->mCustomerCount, 4); // the count entered here wins
    }

    // A kiosk stands at its table: the order moved away is dropped with the lines stamped for it,
    // and the kiosk keeps its table; a push that leaves the order at its table is still followed.
    void byIdOnAKioskDropsAnOrderMovedAway_data()
    {
        QTest::addColumn<QString>("push");
        QTest::addColumn<bool>("keepsOrder");
        QTest::newRow("moved to table 9")
            << R"([57, {"orderId":57,"tableId":9}, [{"orderEntryId":5,"orderId":57}]])" << false;
        QTest::newRow("same table") << R"([57, {"orderId":57,"tableId":5}, [{"orderEntryId":5,"orderId":57}]])" << true;
    }
    void byIdOnAKioskDropsAnOrderMovedAway()
    {
        QFETCH(QString, push);
        QFETCH(bool, keepsOrder);
        State s;
        s.kiosk = true;
        s.master = header(57, 5, 2);
        s.table = 5;
        s.cart = {fixtures::line(7, 1)};
        s.cart[0].mOrderID = 57;
        s.byId(push.toStdString());
        QCOMPARE(s.table, qint64(5));
        // The header is still set after the drop, but blank, so its id can be read in both rows.
        QCOMPARE(s.master->mOrderID, keepsOrder ? std::optional<qint64>(57) : OrderMaster::blank().mOrderID);
        QCOMPARE(entryIds(s.current), keepsOrder ? QList<qint64>{5} : QList<qint64>{});
        // The cart line carries order id 57, so it goes when that order moves to table 9 and stays
        // when the order remains at table 5.
        QCOMPARE(s.cart.size(), keepsOrder ? 1 : 0);
    }

    // This device opened the order and has no id for it yet: the push of its table's order (the
    // answer to its own first send) becomes the current order, as the order list would make it.
    void byIdAdoptsTheOrderOfANewlyOpenedTable_data()
    {
        QTest::addColumn<qint64>("table");
        QTest::addColumn<int>("slot"); // take-away slot of the current order, -1 for none
        QTest::addColumn<QString>("push");
        QTest::addColumn<qint64>("adopted"); // the current order's id afterwards
        QTest::newRow("its table") << qint64(
            5) << -1 << R"([57, {"orderId":57,"tableId":5,"customerCount":null}, [{"orderEntryId":9,"orderId":57}]])"
                                   << qint64(57);
        QTest::newRow("another table") << qint64(5) << -1 << R"([57, {"orderId":57,"tableId":6}, []])" << qint64(0);
        // Take-away orders share the table id -100, so the table alone cannot tell them apart and
        // the slot in `taid` has to match as well.
        QTest::newRow("take-away, same slot")
            << qint64(-100) << 2 << R"([57, {"orderId":57,"tableId":-100,"taid":2}, [{"orderEntryId":9,"orderId":57}]])"
            << qint64(57);
        QTest::newRow("take-away, other slot")
            << qint64(-100) << 2 << R"([57, {"orderId":57,"tableId":-100,"taid":3}, []])" << qint64(0);
        // Neither side has a slot here, and two missing slots do not count as a match.
        QTest::newRow("take-away without a slot")
            << qint64(-100) << -1 << R"([57, {"orderId":57,"tableId":-100}, []])" << qint64(0);
    }
    void byIdAdoptsTheOrderOfANewlyOpenedTable()
    {
        QFETCH(qint64, table);
        QFETCH(int, slot);
        QFETCH(QString, push);
        QFETCH(qint64, adopted);
        State s;
        s.master = header(0, table, 3);
        // With -1 the slot keeps its blank value, as for an order at a table.
        if (slot >= 0)
            s.master->mTAID = slot;
        s.table = table;
        s.cart = {fixtures::line(7, 1)};
        s.byId(push.toStdString());
        // A missing id and 0 are read alike, since both mean that the order has not been adopted.
        // The cart line has to follow the header in each row.
        QCOMPARE(s.master->mOrderID.value_or(0), adopted);
        QCOMPARE(s.cart.first().mOrderID.value_or(0), adopted);
        QCOMPARE(entryIds(s.current), adopted ? QList<qint64>{9} : QList<qint64>{});
        if (adopted)
            QCOMPARE(s.master->mCustomerCount, 3); // the count entered here is kept
    }

    // A header that cannot be read does not stop the push: the entries are still taken, entry 1 is
    // stored and the one with a text id is skipped. The held header of order 57 is neither
    // replaced nor removed, so no "order added" line appears.
    void byIdUnreadableHeaderLeavesTheListAlone()
    {
        ConsoleCapture console;
        State s;
        s.masters = {header(57, 5, 2)};
        s.byId(R"([57, {"orderId":"x"}, [{"orderEntryId":1,"orderId":57},{"orderEntryId":"bad"}]])");
        QCOMPARE(s.masters.size(), 1);
        QCOMPARE(entryIds(s.entries), QList<qint64>{1});
        QCOMPARE(console.count("#####error listen_OrderRefreshById"), 1);
        QVERIFY(!console.lines.contains("listen_OrderRefreshById.....order added"));
    }

    // Without an id there is nothing to look up, so the push ends at once with `done` set. An
    // empty argument array is treated like a null id and does not throw.
    void byIdWithoutIdDoesNothing()
    {
        State s;
        s.masters = {header(57, 5, 2)};
        QVERIFY(s.byId("[null, null, null]").done);
        QVERIFY(s.byId("[]").done);
        QCOMPARE(s.masters.size(), 1);
    }
};

TABIVO_TEST_GUILESS_MAIN(TestOrderPush)
#include "tst_order_push.moc"
