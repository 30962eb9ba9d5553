// The kitchen list update over plain lists: which entries are the kitchen's, when the kitchen's
// work changed, the marks carried across updates and the notification raised.
#include "console.h"
#include "kitchen_compare.h"
#include "kitchen_fixtures.h"
#include "kitchen_update.h"

#include <QTest>

using namespace tabivo;
using tabivo::kitchen::Announcement;

namespace {

// The store's side of one device: menu, tables, order lists and kitchen lists.
struct Kitchen
{
    test::Dom dom;
    QList<MenuItem> menu;
    QList<TableMaster> tables;
    QList<OrderMaster> orderMasters;
    QList<OrderEntry> orderEntries;
    // The only state carried from one update to the next. Each update compares the new entries
    // with these lists, and the checked and seen marks live here.
    kitchen::KitchenLists lists;
    // Only printer 1 is followed unless a test changes this, so entries of item 6 stay out of the
    // kitchen lists by default.
    QStringList printList = test::printers({1});
    // While this is true, `assignedTable` may stay empty without keeping orders out. When false,
    // only orders of the tables named there are taken.
    bool assignAllTable = true;
    QStringList assignedTable;
    QStringList console;

    // The console sink holds `this`, so a Kitchen must not be copied or moved, and two must not be
    // alive at once. Item 1 is on printer 1, item 6 on printer 6 and item 9 on none.
    Kitchen()
    {
        setConsoleSink([this](const QString &line) { console << line; });
        menu << test::read<MenuItem>(dom, test::menuItemJson(1, {1}))
             << test::read<MenuItem>(dom, test::menuItemJson(6, {6}))
             << test::read<MenuItem>(dom, test::menuItemJson(9, {}));
        tables << test::read<TableMaster>(dom, test::tableJson(7, "T7"))
               << test::read<TableMaster>(dom, test::tableJson(8, "T8"));
    }
    // Removes the sink, so that later console lines are not appended to a destroyed list.
    ~Kitchen() { setConsoleSink(nullptr); }

    void order(qint64 orderId, qint64 tableId)
    {
        orderMasters << test::read<OrderMaster>(dom, test::orderJson(orderId, tableId));
    }
    void entry(qint64 entryId, qint64 orderId, qint64 item, const QString &extra = {})
    {
        orderEntries << test::read<OrderEntry>(dom, test::entryJson(entryId, orderId, item, extra));
    }
    // Replaces the entry with that id, keeping its place.
    void change(qint64 entryId, qint64 orderId, qint64 item, const QString &extra)
    {
        // The entry is rebuilt from JSON, so extra members given earlier are lost unless repeated
        // in `extra`. An unknown id changes nothing.
        for (OrderEntry &e : orderEntries) {
            if (e.mOrderEntryID == entryId)
                e = test::read<OrderEntry>(dom, test::entryJson(entryId, orderId, item, extra));
        }
    }

    // The filter is built on each call, so a change to `printList` or `assignedTable` takes effect
    // at the next update.
    Announcement full()
    {
        const kitchen::KitchenFilter filter(printList, menu, assignAllTable, assignedTable);
        return kitchen::fullUpdate(lists, orderEntries, {filter, orderMasters, tables, assignAllTable, false});
    }
    // Pushes one order with the given entries (JSON texts), after the order list took them.
    Announcement byId(qint64 orderId, qint64 tableId, const QStringList &entries)
    {
        // The old header of the order is removed before the new one is appended, so the order
        // appears once in `orderMasters`. `orderEntries` is left alone: a test that follows with
        // full() must change that list itself.
        const auto header = test::read<OrderMaster>(dom, test::orderJson(orderId, tableId));
        orderMasters.removeIf([&](const OrderMaster &o) { return o.mOrderID == orderId; });
        orderMasters << header;
        QList<OrderEntry> pushed;
        for (const QString &text : entries)
            pushed << test::read<OrderEntry>(dom, text);
        const kitchen::KitchenFilter filter(printList, menu, assignAllTable, assignedTable);
        return kitchen::updateById(lists, header, pushed, {filter, orderMasters, tables, assignAllTable, false});
    }

    // Returns null when the kitchen does not list the order, and tests dereference the result
    // directly, so they must expect it to be listed. The pointer goes into `lists.orders` and must
    // not be kept across an update.
    const OrderMaster *kitchenOrder(qint64 orderId) const
    {
        for (const OrderMaster &o : lists.orders) {
            if (o.mOrderID == orderId)
                return &o;
        }
        return nullptr;
    }
    // mIsPrinted serves as the kitchen's checked mark. It is set on the kitchen's own copy of the
    // order, not in `orderMasters`.
    void check(qint64 orderId)
    {
        for (OrderMaster &o : lists.orders) {
            if (o.mOrderID == orderId)
                o.mIsPrinted = true;
        }
    }
    // mIsMenuItemServer serves as the seen mark. Only the kitchen's copy gets it, so the entries
    // of the next update come without it and the update has to carry it over.
    void see(qint64 entryId)
    {
        for (OrderEntry &e : lists.details) {
            if (e.mOrderEntryID == entryId)
                e.mIsMenuItemServer = true;
        }
    }
    // An empty result means either that the entry is not listed or that its mark was never set.
    // Comparing with true rules out both.
    std::optional<bool> seen(qint64 entryId) const
    {
        for (const OrderEntry &e : lists.details) {
            if (e.mOrderEntryID == entryId)
                return e.mIsMenuItemServer;
        }
        return std::nullopt;
    }
};

QString titleOf(const Announcement &a)
{
    return a.notification ? a.notification->title : QStringLiteral("(none)");
}

} // namespace

class TestKitchenUpdate : public QObject
{
    Q_OBJECT
private slots:
    void printerFilter_data()
    {
        // Item 9 is in the menu without a printer, and item 42 is not in the menu. Both must stay
        // out even with several printers followed.
        QTest::addColumn<QList<int>>("followed");
        QTest::addColumn<qint64>("item");
        QTest::addColumn<bool>("listed");
        QTest::newRow("printer 6 on, item of printer 6") << QList<int>{6} << qint64(6) << true;
        QTest::newRow("printer 5 on, item of printer 6") << QList<int>{5} << qint64(6) << false;
        QTest::newRow("several on, item of printer 6") << QList<int>{1, 6} << qint64(6) << true;
        QTest::newRow("item on no printer") << QList<int>{1, 6} << qint64(9) << false;
        QTest::newRow("item not in the menu") << QList<int>{1, 6} << qint64(42) << false;
    }
    void printerFilter()
    {
        QFETCH(QList<int>, followed);
        QFETCH(qint64, item);
        QFETCH(bool, listed);
        // Both ways of updating must apply the same printer rule, so each row runs through both,
        // with a fresh Kitchen each time.
        for (bool byId : {false, true}) {
            Kitchen k;
            k.printList = QStringList(12, QStringLiteral("false"));
            // Printers count from 1 and the list from 0, so following printer 6 sets element 5 of
            // the twelve.
            for (int printer : followed)
                k.printList[printer - 1] = QStringLiteral("true");
            k.order(70, 7);
            k.entry(1, 70, item);
            if (byId)
                k.byId(70, 7, {test::entryJson(1, 70, item)});
            else
                k.full();
            QCOMPARE(k.lists.details.size(), listed ? 1 : 0);
            // An order without any listed entry must not appear among the kitchen's orders either.
            QCOMPARE(k.lists.orders.size(), listed ? 1 : 0);
        }
    }

    void allPrintersOffEmptiesTheListsSilently()
    {
        Kitchen k;
        k.order(70, 7);
        k.entry(1, 70, 1);
        // Fills the lists first, so that the later update really has something to empty.
        k.full();
        QCOMPARE(k.lists.details.size(), 1);
        k.printList = test::printers({});
        k.entry(2, 70, 1); // a change that would otherwise be announced
        const Announcement a = k.full();
        QVERIFY(k.lists.orders.isEmpty());
        QVERIFY(k.lists.details.isEmpty());
        // An empty `changed` differs from false. False is the answer when the work was compared
        // and found the same, as in editTimesAloneChangeNothing.
        QVERIFY(!a.changed.has_value());
        QVERIFY(!a.sound);
        QVERIFY(!a.notification);
    }

    void editTimesAloneChangeNothing_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::newRow("servedTime") << QStringLiteral(R"("servedTime":"2026-12-15T12:00:00")");
        QTest::newRow("lastEditTime") << QStringLiteral(R"("lastEditTime":"2026-12-15T12:30:00")");
        QTest::newRow("served flag") << QStringLiteral(R"("isServed":true)");
    }
    void editTimesAloneChangeNothing()
    {
        QFETCH(QString, extra);
        Kitchen k;
        k.order(70, 7);
        k.order(80, 8);
        k.entry(1, 70, 1);
        k.entry(2, 80, 1);
        k.full();
        // The marks are set after the first update, so the second one has marks to keep or lose.
        // Only order 70 is changed afterwards, and order 80 serves as the control.
        k.check(70);
        k.check(80);
        k.change(1, 70, 1, extra);
        const Announcement a = k.full();
        // This holds for the served row too, where order 70 leaves the list: serving a dish is not
        // a change in the kitchen's work.
        QCOMPARE(a.changed, std::optional<bool>(false));
        QVERIFY(!a.notification);
        QCOMPARE(k.kitchenOrder(80)->mIsPrinted, std::optional<bool>(true));
        if (extra.contains("isServed")) // a served entry leaves its order off the kitchen's orders
            QCOMPARE(k.lists.orders.size(), 1);
        else
            QCOMPARE(k.kitchenOrder(70)->mIsPrinted, std::optional<bool>(true));
    }

    void quantityChangeAlertsItsTableOnce()
    {
        Kitchen k;
        k.order(70, 7);
        k.order(80, 8);
        k.entry(1, 70, 1);
        // Item 6 is on a printer that is not followed, so this entry never reaches the kitchen
        // lists.
        k.entry(2, 70, 6);
        k.entry(3, 80, 1);
        k.full();
        k.check(70);
        k.check(80);
        // Drops the lines of the first update, so that the check at the end sees exactly those of
        // the second.
        k.console.clear();
        k.change(1, 70, 1, R"("quantity":2.0)");
        const Announcement a = k.full();
        QCOMPARE(a.changed, std::optional<bool>(true));
        QVERIFY(a.sound);
        // The title uses the table's name, T7, rather than its id, 7.
        QCOMPARE(titleOf(a), QStringLiteral("Table:T7 Changed"));
        QCOMPARE(a.notification->body, QStringLiteral("Please check order changes."));
        // Only the order whose work changed loses its checked mark. Order 80 keeps its own.
        QCOMPARE(k.kitchenOrder(70)->mIsPrinted, std::optional<bool>(false));
        QCOMPARE(k.kitchenOrder(80)->mIsPrinted, std::optional<bool>(true));
        QCOMPARE(k.console, (QStringList{"true", "new order"}));
    }

    void newOrderInFullUpdateAlertsWithoutNotification()
    {
        Kitchen k;
        k.order(70, 7);
        k.entry(1, 70, 1);
        // The kitchen lists are still empty here, so the update reports a change but names no
        // table in a notification. A new order pushed by id does raise one, as byIdNotifications
        // shows.
        const Announcement a = k.full();
        QCOMPARE(a.changed, std::optional<bool>(true));
        QVERIFY(!a.notification);
        QVERIFY(k.console.contains("empty -1"));
    }

    void byIdNotifications_data()
    {
        QTest::addColumn<qint64>("tableId");
        QTest::addColumn<bool>("heldBefore");
        QTest::addColumn<QString>("title");
        QTest::newRow("new order at a listed table") << qint64(7) << false << "New order table:T7";
        // Only tables 7 and 8 are in the list, so the id 12 stands in the title where a name would
        // be.
        QTest::newRow("new order at a table not in the list") << qint64(12) << false << "New order table:12";
        // The negative table id is not shown, which leaves nothing after the colon.
        QTest::newRow("new take-away order") << qint64(-100) << false << "New order table:";
        QTest::newRow("changed order of table 7") << qint64(7) << true << "Table:T7 Changed";
        // With table id 0 there is no table to name, so the general title is used instead.
        QTest::newRow("changed order without a table") << qint64(0) << true << "New Table order";
    }
    void byIdNotifications()
    {
        QFETCH(qint64, tableId);
        QFETCH(bool, heldBefore);
        // Pushing the order beforehand makes the next push a change, with the quantity going to 3.
        // Without it, the same push brings a new order.
        Kitchen k;
        if (heldBefore)
            k.byId(70, tableId, {test::entryJson(1, 70, 1)});
        const Announcement a = k.byId(70, tableId, {test::entryJson(1, 70, 1, R"("quantity":3.0)")});
        QVERIFY(a.sound);
        QTEST(titleOf(a), "title");
        // The second push must replace the held order and entry, not add to them.
        QCOMPARE(k.lists.orders.size(), 1);
        QCOMPARE(k.lists.details.first().mQuantity, std::optional<double>(3.0));
    }

    void byIdUnchangedKeepsCheckedMarkAndPlace()
    {
        Kitchen k;
        k.byId(70, 7, {test::entryJson(1, 70, 1)});
        // A second order is needed for the move to show: the list goes from 70, 80 to 80, 70 when
        // order 70 is pushed again.
        k.byId(80, 8, {test::entryJson(2, 80, 1)});
        k.check(70);
        const Announcement a = k.byId(70, 7, {test::entryJson(1, 70, 1)});
        QCOMPARE(a.changed, std::optional<bool>(false));
        QVERIFY(!a.notification);
        QCOMPARE(k.kitchenOrder(70)->mIsPrinted, std::optional<bool>(true));
        QCOMPARE(k.lists.orders.last().mOrderID, std::optional<qint64>(70)); // moved to the end
    }

    // The kitchen opened the order (its entries carry the seen mark) and checked it; a push of
    // the order by id carries no seen marks, which alone must not uncheck it, and neither must a
    // dish served (its flag and the server's edit times move, the work does not).
    void byIdCheckedMarkOverOwnSeenMarks_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("checked");
        QTest::newRow("pushed again unchanged") << QString() << true;
        QTest::newRow("one dish served") << QStringLiteral(R"("isServed":true)") << true;
        QTest::newRow("served, with its time")
            << QStringLiteral(R"("isServed":true,"servedTime":"2026-12-15T12:00:00")") << true;
        QTest::newRow("servedTime alone") << QStringLiteral(R"("servedTime":"2026-12-15T12:00:00")") << true;
        QTest::newRow("lastEditTime alone") << QStringLiteral(R"("lastEditTime":"2026-12-15T12:30:00")") << true;
        QTest::newRow("quantity changed") << QStringLiteral(R"("quantity":2.0)") << false;
        // Serving must not hide a real change made in the same push.
        QTest::newRow("served and quantity changed") << QStringLiteral(R"("isServed":true,"quantity":2.0)") << false;
    }
    void byIdCheckedMarkOverOwnSeenMarks()
    {
        QFETCH(QString, extra);
        QFETCH(bool, checked);
        Kitchen k;
        k.byId(70, 7, {test::entryJson(1, 70, 1), test::entryJson(2, 70, 1)});
        // Both entries are marked as seen, while the texts pushed below carry no such mark. A
        // plain comparison would take that difference for a change.
        k.see(1);
        k.see(2);
        k.check(70);
        k.byId(70, 7, {test::entryJson(1, 70, 1, extra), test::entryJson(2, 70, 1)});
        QCOMPARE(k.kitchenOrder(70)->mIsPrinted, std::optional<bool>(checked));
        // Entry 2 is the same in every row, so it keeps its seen mark even when the change to
        // entry 1 unchecks the order.
        QCOMPARE(k.seen(2), std::optional<bool>(true));
    }

    void seenMarks_data()
    {
        QTest::addColumn<bool>("byId");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("kept");
        QTest::newRow("full, unchanged") << false << QString() << true;
        QTest::newRow("full, served") << false << QStringLiteral(R"("isServed":true)") << true;
        // Unlike serving, a new quantity makes the entry unseen again, so the kitchen has to look
        // at it once more.
        QTest::newRow("full, quantity changed") << false << QStringLiteral(R"("quantity":2.0)") << false;
        QTest::newRow("by id, unchanged") << true << QString() << true;
        QTest::newRow("by id, quantity changed") << true << QStringLiteral(R"("quantity":2.0)") << false;
    }
    void seenMarks()
    {
        QFETCH(bool, byId);
        QFETCH(QString, extra);
        QFETCH(bool, kept);
        Kitchen k;
        k.order(70, 7);
        k.entry(1, 70, 1);
        k.entry(2, 70, 1);
        byId ? k.byId(70, 7, {test::entryJson(1, 70, 1), test::entryJson(2, 70, 1)}) : k.full();
        k.see(1);
        k.see(2);
        // Only the full update reads this list. The update by id gets the same change through the
        // texts it is passed.
        k.change(1, 70, 1, extra);
        if (byId)
            k.byId(70, 7, {test::entryJson(1, 70, 1, extra), test::entryJson(2, 70, 1)});
        else
            k.full();
        // Comparing with true first lets a lost mark be either false or empty.
        QCOMPARE(k.seen(1) == true, kept);
        QCOMPARE(k.seen(2), std::optional<bool>(true));
    }

    void unassignedTablesKeepOrdersOut()
    {
        Kitchen k;
        k.assignAllTable = false;
        k.order(70, 7);
        k.entry(1, 70, 1);
        const Announcement full = k.full();
        QVERIFY(k.lists.orders.isEmpty());
        // As with all printers off, the update gives no answer here rather than false.
        QVERIFY(!full.changed.has_value());
        const Announcement byId = k.byId(80, 8, {test::entryJson(2, 80, 1)});
        QVERIFY(k.lists.orders.isEmpty());
        QVERIFY(!byId.notification);
        // Tables are assigned by id written as text. The same push that was refused above is now
        // taken.
        k.assignedTable = QStringList{"8"};
        k.byId(80, 8, {test::entryJson(2, 80, 1)});
        QCOMPARE(k.lists.orders.size(), 1);
    }

    void removalById()
    {
        Kitchen k;
        // Entry 2 is for item 6 and is filtered out, so the details hold entries 1 and 3 before
        // the removal and only entry 3 after it.
        k.byId(70, 7, {test::entryJson(1, 70, 1), test::entryJson(2, 70, 6)});
        k.byId(80, 8, {test::entryJson(3, 80, 1)});
        kitchen::removeById(k.lists, 70);
        QCOMPARE(k.lists.orders.size(), 1);
        QCOMPARE(k.lists.details.size(), 1);
        QCOMPARE(k.lists.details.first().mOrderEntryID, std::optional<qint64>(3));
    }

    // The field-wise comparisons must answer as the JSON texts of the map forms would.
    void comparisonsMatchMapTexts_data()
    {
        // Entry b differs from entry a by at most the members in this column, so a failing row
        // points to the field that is compared wrongly.
        QTest::addColumn<QString>("extra");
        QTest::newRow("same") << QString();
        QTest::newRow("quantity") << QStringLiteral(R"("quantity":2.0)");
        QTest::newRow("served") << QStringLiteral(R"("isServed":true)");
        QTest::newRow("seen") << QStringLiteral(R"("isMenuItemServer":true)");
        QTest::newRow("served time") << QStringLiteral(R"("servedTime":"2026-12-15T12:00:00")");
        QTest::newRow("edit time in UTC") << QStringLiteral(R"("lastEditTime":"2026-12-15T10:00:00Z")");
        QTest::newRow("empty note") << QStringLiteral(R"("note":"")");
        QTest::newRow("modifier 20 name") << QStringLiteral(R"("mod20Name1":"x")");
        QTest::newRow("printer 13") << QStringLiteral(R"("isPrinter13Printed":true)");
    }
    void comparisonsMatchMapTexts()
    {
        QFETCH(QString, extra);
        test::Dom dom;
        const auto a = test::read<OrderEntry>(dom, test::entryJson(1, 70, 1));
        const auto b = test::read<OrderEntry>(dom, test::entryJson(1, 70, 1, extra));
        // These lines check that two methods agree, not what they answer. In the "served" row the
        // normalised forms must be equal, because normalisedText() sets isServed to false in both.
        QCOMPARE(kitchen::sameMap(a, b), a.toJsonText() == b.toJsonText());
        QCOMPARE(kitchen::sameCompareMap(a, b), json::write(a.toCompareMap()) == json::write(b.toCompareMap()));
        QCOMPARE(kitchen::sameNormalised(a, b), normalisedText(a) == normalisedText(b));
    }
    void emptyDateEqualsItsMapDefault()
    {
        OrderEntry built = OrderEntry::blank(); // built locally: date-times empty
        // toMap() writes some default for an empty date-time, so the entry read back may hold that
        // default. sameMap() must treat the two as equal.
        const OrderEntry readBack = OrderEntry::fromJson(built.toMap());
        QVERIFY(kitchen::sameMap(built, readBack));
    }

private:
    // The slow reference for sameNormalised(). It overwrites the fields that do not count as
    // kitchen work, so an entry with isServed true and a servedTime gives the same text as the
    // untouched one. A field ignored in one must be ignored in the other.
    static std::string normalisedText(const OrderEntry &entry)
    {
        json::Value map = entry.toMap();
        // Values are overwritten in place, in a map made for this call, so the keys and their
        // order stay as toMap() wrote them and the entry is not altered.
        for (auto &[key, value] : map.toObject()) {
            if (key == "lastEditTime" || key == "servedTime" || key == "isMenuItemServer")
                value = nullptr;
            else if (key == "isServed")
                value = false;
        }
        return json::write(map);
    }
};

QTEST_GUILESS_MAIN(TestKitchenUpdate)
#include "tst_kitchen_update.moc"
