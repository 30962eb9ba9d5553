// Order pushes and table operations through the store: what the handlers leave in the fields,
// their console lines, and the table actions of the table map and the order screen.
#include "order_fixtures.h"
#include "store_harness.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QTest>

using namespace tabivo;

// Feeds server pushes to a store as JSON text, mixes them with table actions, and reads the
// header, lists, cart and selection they leave behind. A current-order push sets the header; later
// list or by-id pushes can promote, move or remove an order. Unsent lines are kept per table or
// take-away slot, so those tests depend on the order in which tables are entered and left. The
// options text given to the harness sets the kind of device, which decides several outcomes. Each
// test builds its own harness, so no state passes from one to the next.
class TestStoreSync : public QObject
{
    Q_OBJECT
private slots:
    void currentOrderNullGivesABlankHeader()
    {
        testsupport::StoreHarness h;
        h.push("currentOrder", "[null, null]");
        // A null header gives a present but blank header, not an absent one, so code that reads
        // the header still finds its fields.
        QVERIFY(h.store->currentOrderMaster() == OrderMaster::blank());
        QVERIFY(h.store->currentOrderEntries().isEmpty());
        QVERIFY(h.store->bFetchOrder());
    }

    void currentOrderWithABadHeaderIsDropped()
    {
        testsupport::StoreHarness h;
        h.push("currentOrder", R"([{"orderId":57}, []])");
        // The id is a string where a number is needed. The whole push is refused with one error
        // line, and order 57 from the push before stays current.
        h.push("currentOrder", R"([{"orderId":"58"}, []])");
        QCOMPARE(h.store->currentOrderMaster()->mOrderID, 57);
        QCOMPARE(h.console.count("****** listen_getCurrentOrder ERROR "), 1);
    }

    void aKioskOrderIsPromotedByTheNextOrderList()
    {
        // The options are a fragment of JSON members without the outer braces. The kiosk's table 5
        // is what links it to the pushed order below.
        testsupport::StoreHarness h("\"appType\":0,\"kioskTable\":5");
        // Has to come before the addition, because clearing the table empties the cart.
        h.store->clearTable();
        h.store->setCustomerCount(3);
        h.store->addToCart(fixtures::item(7, 2.0), 1.0);
        // Connected after the setup, so that only signals of the order list push are counted.
        QSignalSpy masters(h.store.get(), &Vantro15Store::orderMastersChanged);
        h.push("orderList",
               R"([[{"orderId":57,"tableId":5,"customerCount":null}], [{"orderEntryId":1,"orderId":57}]])");
        QCOMPARE(masters.count(), 1);
        QCOMPARE(h.store->currentOrderMaster()->mOrderID, 57);
        // The pushed customerCount is null and must not overwrite the 3 entered on the device.
        QCOMPARE(h.store->currentCustomer(), 3);
        QCOMPARE(h.store->currentOrderEntries().size(), 1);
        // The unsent line was added before the order had an id; the promotion writes 57 into it.
        QCOMPARE(h.store->newOrderEntries().first().mOrderID, 57);
        QVERIFY(h.console.lines.contains("finish _getCurrentOrders=====> done"));
    }

    // A waiter's device follows its order to the new table; a kiosk stays at its own and lets the
    // order go.
    void byIdMovesTheServedTable_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<qint64>("table");
        QTest::addColumn<int>("currentEntries");
        // The device ends at table 9 with the one pushed entry, because its current order is still
        // 57.
        QTest::newRow("staff") << QByteArray("\"appType\":2") << qint64(9) << 1;
        // The device stays at table 5, and the entry of the order that left is not among its
        // current ones.
        QTest::newRow("kiosk") << QByteArray("\"appType\":0,\"kioskTable\":5") << qint64(5) << 0;
    }
    void byIdMovesTheServedTable()
    {
        QFETCH(QByteArray, options);
        QFETCH(qint64, table);
        QFETCH(int, currentEntries);
        testsupport::StoreHarness h(options);
        h.store->setSelectTableId(5);
        h.push("currentOrder", R"([{"orderId":57,"tableId":5}, []])");
        // The push holds the order's id, its new header and its entries; here the header moves the
        // order from table 5 to 9.
        h.push("orderListUpdateById", R"([57, {"orderId":57,"tableId":9}, [{"orderEntryId":3,"orderId":57}]])");
        QCOMPARE(h.store->selectTableId(), table);
        // The order is in the overall list on both kinds of device, even where it is no longer the
        // current one.
        QCOMPARE(h.store->orderMasters().size(), 1);
        QCOMPARE(h.store->currentOrderEntries().size(), currentEntries);
        QCOMPARE(h.console.lines.last(), QStringLiteral("listen_OrderRefreshById.....finish"));
    }

    // Unsent lines belong to their table: leaving it keeps them, entering it again brings them
    // back, and only the person (or a rule that clears the cart) drops them.
    void aTablesUnsentLinesComeBackWhenItIsEnteredAgain()
    {
        testsupport::StoreHarness h("\"appType\":2");
        Vantro15Store &store = *h.store;
        // Reads the cart anew at each call, so the texts stored below can be compared with what a
        // later visit brings back.
        const auto items = [&] { return fixtures::describeCart(store.newOrderEntries()); };
        store.getCurrentTableOrders(5);
        store.addToCart(fixtures::item(7, 2.0), 1.0);
        store.addToCart(fixtures::item(8, 3.0), 2.0);
        const QStringList atFive = items();
        // Entering another table puts the lines of table 5 aside and starts with an empty cart.
        store.getCurrentTableOrders(6);
        QVERIFY(store.newOrderEntries().isEmpty());
        store.addToCart(fixtures::item(9, 1.0), 1.0);
        const QStringList atSix = items();
        store.getCurrentTableOrders(5);
        QCOMPARE(items(), atFive);
        // A take-away slot keeps lines of its own just as a table does; starting a new take-away
        // order leaves the slot, and opening it again brings its line back.
        store.openTakeAwaySlot(2);
        QVERIFY(store.newOrderEntries().isEmpty());
        store.addToCart(fixtures::item(7, 2.0), 3.0);
        store.newTakeAwayOrder();
        QVERIFY(store.newOrderEntries().isEmpty());
        store.openTakeAwaySlot(2);
        QCOMPARE(store.newOrderEntries().size(), 1);

        // Leaving a table answering the question so as to drop its lines.
        store.getCurrentTableOrders(5);
        store.discardCart();
        store.getCurrentTableOrders(6);
        // Dropping the lines of table 5 must not touch those put aside for table 6.
        QCOMPARE(items(), atSix);
        store.getCurrentTableOrders(5);
        QVERIFY(store.newOrderEntries().isEmpty());
        // A rule that clears the cart (a kiosk's table closing) drops them too.
        store.getCurrentTableOrders(6);
        store.clearTable();
        // The detour over table 5 shows that no stored copy of the cleared lines is brought back
        // on returning to 6.
        store.getCurrentTableOrders(5);
        store.getCurrentTableOrders(6);
        QVERIFY(store.newOrderEntries().isEmpty());
    }

    // An order moved to another table takes its unsent lines along.
    void unsentLinesFollowTheirOrderToItsNewTable()
    {
        testsupport::StoreHarness h("\"appType\":2");
        Vantro15Store &store = *h.store;
        store.getCurrentTableOrders(5);
        // Makes 57 the current order, so that the line added next belongs to it and can move with
        // it.
        h.push("currentOrder", R"([{"orderId":57,"tableId":5}, []])");
        store.addToCart(fixtures::item(7, 2.0), 1.0);
        h.push("orderListUpdateById", R"([57, {"orderId":57,"tableId":9}, []])");
        QCOMPARE(store.selectTableId(), 9);
        // Leaving for the old table checks two things: nothing stayed behind at 5, and the lines
        // are put aside under 9, where the next visit finds them.
        store.getCurrentTableOrders(5);
        QVERIFY(store.newOrderEntries().isEmpty());
        store.getCurrentTableOrders(9);
        QCOMPARE(store.newOrderEntries().size(), 1);
        QCOMPARE(store.newOrderEntries().first().mOrderID, 57);
    }

    void byIdNullHeaderRemovesTheOrder()
    {
        testsupport::StoreHarness h;
        h.push(
            "orderList",
            R"([[{"orderId":57},{"orderId":58}], [{"orderEntryId":1,"orderId":57},{"orderEntryId":2,"orderId":58}]])");
        // The null header means that the order is gone: its header and its entry are removed,
        // while those of order 58 stay.
        h.push("orderListUpdateById", "[57, null, null]");
        QCOMPARE(h.store->orderMasters().size(), 1);
        QCOMPARE(h.store->orderEntries().size(), 1);
        QCOMPARE(h.store->orderEntries().first().mOrderID, 58);
    }

    // A by-id push whose entry list cannot be read changes no list at all, whatever its header.
    void byIdWithABadEntryListChangesNothing_data()
    {
        QTest::addColumn<QString>("push");
        // The header is readable and names table 6, so applying it before the entries are checked
        // would leave the order half updated.
        QTest::newRow("changed header") << R"([57, {"orderId":57,"tableId":6}, "not a list"])";
        // The null header alone would remove the order; the unreadable 5 in place of the entries
        // must prevent that too.
        QTest::newRow("order gone") << R"([57, null, 5])";
    }
    void byIdWithABadEntryListChangesNothing()
    {
        QFETCH(QString, push);
        testsupport::StoreHarness h;
        h.push("orderList", R"([[{"orderId":57,"tableId":5}], [{"orderEntryId":1,"orderId":57}]])");
        // Copies taken before the push, so that whole lists are compared and not just their sizes.
        const QList<OrderMaster> masters = h.store->orderMasters();
        const QList<OrderEntry> entries = h.store->orderEntries();
        h.push("orderListUpdateById", push.toStdString());
        QVERIFY(h.store->orderMasters() == masters);
        QVERIFY(h.store->orderEntries() == entries);
        QCOMPARE(h.console.count("****** listen_OrderRefreshById ERROR "), 1);
    }

    // The line edit dialog is open on a cart line while the line is rewritten under it: the
    // selected entry is rewritten with it, so the dialog's next edit still finds its line.
    void theSelectedLineFollowsItsRewrite_data()
    {
        QTest::addColumn<QString>("rewrite");
        QTest::newRow("order list stamps the order's id") << "orderList";
        QTest::newRow("own first send pushed by id") << "byId";
        // The line goes on with what the late send did not cover, so its quantity changes while it
        // is selected.
        QTest::newRow("late send took part of the line") << "lateSend";
    }
    void theSelectedLineFollowsItsRewrite()
    {
        QFETCH(QString, rewrite);
        // The kiosk's table 5 matches the table in both pushes, which is how order 57 becomes the
        // order of this cart.
        testsupport::StoreHarness h("\"appType\":0,\"kioskTable\":5");
        h.push("menuItemList", R"([[{"menuItemId":7,"name":"Tea","price":2.0}]])");
        h.store->clearTable();
        QVERIFY(h.store->addItemToCart(7));
        // Copied at quantity 1, before the line is raised to 3, so the late send accounts for only
        // part of the line and the line remains.
        const OrderEntry sent = h.store->newOrderEntries().first();
        QVERIFY(h.store->adjustQuantityAt(0, 3));
        QVERIFY(h.store->selectEntryAt(0));
        if (rewrite == QLatin1String("orderList"))
            h.push("orderList", R"([[{"orderId":57,"tableId":5}], []])");
        else if (rewrite == QLatin1String("byId"))
            h.push("orderListUpdateById", R"([57, {"orderId":57,"tableId":5}, []])");
        else
            h.store->lateSendCompleted({sent});
        QCOMPARE(h.store->newOrderEntries().size(), 1);
        QVERIFY(h.store->selectedEntry() == h.store->newOrderEntries().first());
        // Succeeds only if the selected entry still matches a cart line; the empty text means a
        // note without a price.
        QVERIFY(h.store->addNoteToSelected(QStringLiteral("no sugar"), QString()));
        QCOMPARE(h.store->newOrderEntries().first().mMod1Name, QStringLiteral("no sugar"));
    }

    void cartCountTruncatesQuantities()
    {
        testsupport::StoreHarness h;
        // The ids become 10, 25 and 30, so that the three additions stay separate lines.
        for (double quantity : {1.0, 2.5, 3.0})
            h.store->addToCart(fixtures::item(qint64(quantity * 10), 1.0), quantity);
        // The quantities add up to 6.5, and the half is cut off, not rounded up to 7.
        QCOMPARE(h.store->getNewOrderCount(), 6);
    }

    void switchTableMode_data()
    {
        QTest::addColumn<int>("switches");
        QTest::addColumn<bool>("moving");
        QTest::addColumn<qint64>("table");
        QTest::newRow("once: move mode, table kept") << 1 << true << qint64(5);
        // The second switch does not return to the kiosk's table 5: the selection ends at -1,
        // which stands for no table.
        QTest::newRow("twice: normal mode, no table") << 2 << false << qint64(-1);
    }
    void switchTableMode()
    {
        QFETCH(int, switches);
        QFETCH(bool, moving);
        QFETCH(qint64, table);
        testsupport::StoreHarness h("\"appType\":0,\"kioskTable\":5");
        for (int i = 0; i < switches; ++i)
            h.store->switchTableMode();
        QCOMPARE(h.store->isTableMove(), moving);
        QCOMPARE(h.store->selectTableId(), table);
    }

    void takeAwayNames_data()
    {
        QTest::addColumn<QString>("header"); // "currentOrder" header, or empty for none
        QTest::addColumn<int>("appType");
        QTest::addColumn<QString>("name");
        QTest::newRow("no current order") << QString() << 2 << "TAKEAWAY";
        // Slots are stored from 0 but shown from 1, so taid 2 reads 3.
        QTest::newRow("new order in slot 2") << R"({"orderId":0,"taid":2})" << 2 << "TAKEAWAY 3";
        QTest::newRow("sent order without slot") << R"({"orderId":57})" << 2 << "TA Order No: 57";
        QTest::newRow("new order without slot") << R"({"orderId":0})" << 2 << "TAKEAWAY New";
        // Counted as a slot, -1 would be shown as number 0.
        QTest::newRow("blank header's -1 is no slot") << R"({"orderId":0,"taid":-1})" << 2 << "TAKEAWAY New";
        // The same header as in the slot 2 row; only the device differs, and it gets the plain
        // name.
        QTest::newRow("kitchen viewer") << R"({"orderId":0,"taid":2})" << 1 << "TAKEAWAY";
    }
    void takeAwayNames()
    {
        QFETCH(QString, header);
        QFETCH(int, appType);
        QFETCH(QString, name);
        testsupport::StoreHarness h(QByteArray("\"appType\":") + QByteArray::number(appType));
        // Without a header nothing is pushed, so the store has no current order, which is not the
        // same as a blank one.
        if (!header.isEmpty())
            h.push("currentOrder", "[" + header.toStdString() + ", []]");
        // The id -100 stands for take-away in place of a real table.
        QCOMPARE(h.store->getTableName(QVariant::fromValue(qint64(-100))), name);
    }

    void setCustomerCountOnTakeAwayTouchesNoTable()
    {
        testsupport::StoreHarness h;
        h.push("getTables", R"([[{"tableMasterId":5,"name":"T5","reserved1":"2"}]])");
        // Take-away is selected while table 5 is in the list, so the count has a table it could
        // wrongly be written to.
        h.store->getCurrentTableOrders(-100);
        h.store->setCustomerCount(4);
        QCOMPARE(h.store->currentCustomer(), 4);
        // No table is created for -100 either.
        QCOMPARE(h.store->tableMasters().size(), 1);
        QCOMPARE(h.store->tableMasters().first().mReserved1, QStringLiteral("2"));
    }

    void assignAllTableHidesTheStoredSelection()
    {
        // The two ids are stored in the options while the switch is off, so they are visible at
        // first.
        testsupport::StoreHarness h("\"assignAllTable\":false,\"assignedTableList\":[\"3\",\"4\"]");
        QCOMPARE(h.store->assignedTable(), (QStringList{"3", "4"}));
        h.store->setAssignAllTable(true);
        QVERIFY(h.store->assignedTable().isEmpty());
        // Turning the switch off brings 3 and 4 back, so turning it on must hide the stored list
        // and not erase it.
        h.store->setAssignAllTable(false);
        QCOMPARE(h.store->assignedTable(), (QStringList{"3", "4"}));
    }
};

TABIVO_TEST_GUILESS_MAIN(TestStoreSync)
#include "tst_store_sync.moc"
