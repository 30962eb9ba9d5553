// The kitchen and service actions through the store: notifications, the alert flags, the
// followed printers, last order with its closing timer, and the server's messages.
#include "kitchen_fixtures.h"
#include "store_harness.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace tabivo;
using namespace std::chrono_literals;
using testsupport::StoreHarness;
using testsupport::StoreOptions;

namespace {

// Drives the store as the server and the staff would, with pushes and direct calls, and reads the
// outcome from its properties, signals, recorded notifications and console lines. The server is
// unreachable in every test, so a request can only fail and local state shows whether it was left
// alone. Time is moved by hand: one clock runs the closing timer, another the link's retries. The
// menu and usually a followed printer must be in place before an order, or its entries are
// filtered out; the menu below puts item 1 on printer 1 and item 6 on printer 6.
const QString kMenu = QStringLiteral("[[%1,%2]]").arg(test::menuItemJson(1, {1}), test::menuItemJson(6, {6}));
// Table 7 is the one the kiosk test uses as its opened table. There is no table 9, which the error
// rows rely on.
const QString kTables = QStringLiteral("[[%1,%2]]").arg(test::tableJson(7, "T7", 1), test::tableJson(8, "T8", 0));

OrderMaster header(test::Dom &dom, qint64 orderId, qint64 tableId)
{
    return test::read<OrderMaster>(dom, test::orderJson(orderId, tableId));
}

// Keeps the order of the texts, so a test can address the entries by position.
QList<OrderEntry> entries(test::Dom &dom, const QStringList &texts)
{
    QList<OrderEntry> list;
    for (const QString &text : texts)
        list << test::read<OrderEntry>(dom, text);
    return list;
}

} // namespace

class TestStoreService : public QObject
{
    Q_OBJECT
private slots:
    // The stores here save preferences, so the paths must point to Qt's test locations before the
    // first one is built.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void aNewOrderIsAnnouncedOnceThroughTheNotificationService()
    {
        StoreHarness k(StoreOptions::unreachable());
        test::Dom dom;
        k.push("menuItemList", kMenu);
        k.push("getTables", kTables);
        // Follows printer 1. Without it the entry for item 1 would be filtered out and there would
        // be no new order to announce.
        k.store->setPrintSetting(0, true);
        QSignalSpy orders(k.store.get(), &Vantro15Store::kitchenOrdersChanged);
        QSignalSpy alert(k.store.get(), &Vantro15Store::bShowOrderChangeChanged);
        k.store->updateKitchenListById(header(dom, 70, 7), entries(dom, {test::entryJson(1, 70, 1)}));
        QCOMPARE(k.notifications.shown.size(), 1);
        const Notification &shown = k.notifications.shown.first();
        QCOMPARE(shown.id, 0);
        // The name comes from the table list pushed above, found through the order's table id 7.
        QCOMPARE(shown.title, QStringLiteral("New order table:T7"));
        QCOMPARE(shown.body, QStringLiteral("Please check new order"));
        QCOMPARE(shown.payload, QStringLiteral("item x"));
        QCOMPARE(orders.count(), 1);
        QCOMPARE(alert.count(), 1);
        QVERIFY(k.store->bShowOrderChange());
        // The visible alert and the sound are separate flags: a new order raises the first and
        // leaves the second off here.
        QVERIFY(!k.store->activeNewOrderSound());
        QCOMPARE(k.store->kitchenOrders().size(), 1);
        // A switch, not a reset: it turns the raised alert off.
        k.store->switchShowAlert();
        QVERIFY(!k.store->bShowOrderChange());
    }

    void followedPrintersArePersistedAndFilterTheNextUpdate()
    {
        StoreHarness k(StoreOptions::unreachable());
        test::Dom dom;
        k.push("menuItemList", kMenu);
        k.store->updateKitchenListById(header(dom, 70, 7), entries(dom, {test::entryJson(1, 70, 6)}));
        // No printer is followed yet, so the entry for item 6 is dropped on arrival.
        QVERIFY(k.store->kitchenOrderDetails().isEmpty());
        // Position 5 is printer 6, because the list counts from 0.
        k.store->setPrintSetting(5, true);
        QCOMPARE(k.store->printList().at(5), QStringLiteral("true"));
        // The filter works on incoming updates, so the same order is pushed again to be let
        // through.
        k.store->updateKitchenListById(header(dom, 70, 7), entries(dom, {test::entryJson(1, 70, 6)}));
        QCOMPARE(k.store->kitchenOrderDetails().size(), 1);
        // The change is written out first, so that the list read back is the stored one and not
        // just the store's own copy.
        k.store->preferences().sync();
        QCOMPARE(k.store->preferences().readTextList(QStringLiteral("printList"))->at(5), QStringLiteral("true"));
    }

    void orderCheckedMarksOnlyThatOrder()
    {
        StoreHarness k(StoreOptions::unreachable());
        test::Dom dom;
        k.push("menuItemList", kMenu);
        k.store->setPrintSetting(0, true);
        k.store->updateKitchenListById(header(dom, 70, 7), entries(dom, {test::entryJson(1, 70, 1)}));
        k.store->updateKitchenListById(header(dom, 80, 8), entries(dom, {test::entryJson(2, 80, 1)}));
        // The argument is a position in the list, not an order id: 1 means the second order, which
        // is order 80.
        k.store->orderChecked(1);
        k.store->orderChecked(5); // outside the list: nothing
        QCOMPARE(k.store->kitchenOrders().at(0).mIsPrinted, std::optional<bool>(false));
        QCOMPARE(k.store->kitchenOrders().at(1).mIsPrinted, std::optional<bool>(true));
    }

    void servingWithoutAServerChangesNothing()
    {
        StoreHarness k(StoreOptions::unreachable());
        test::Dom dom;
        k.push("menuItemList", kMenu);
        k.store->setPrintSetting(0, true);
        const QList<OrderEntry> pushed = entries(dom, {test::entryJson(1, 70, 1)});
        k.store->updateKitchenListById(header(dom, 70, 7), pushed);
        // The call returns before the link has given up, and the entry must not be marked served
        // ahead of an answer.
        k.store->setServeOrder(pushed, true);
        QCOMPARE(k.store->kitchenOrderDetails().first().mIsServed, std::optional<bool>(false));
    }

    void lastOrderOnAKioskAtAnOpenedTable()
    {
        // The text is added to the store's preferences and makes it a kiosk bound to table 7.
        StoreHarness k(StoreOptions::unreachable(R"("appType":0,"kioskTable":7)"));
        k.push("getTables", kTables);
        k.push("lastOrder", "[true,20]");
        QCOMPARE(k.store->msg_title(), QStringLiteral("Last order"));
        QCOMPARE(k.store->msg_message(),
                 QStringLiteral("Our kitchen will be closed in 20 minutes, \n Please send your last order"));
        QVERIFY(k.store->newMessage());
        // Tests both sides of the limit: still open one millisecond before 20 minutes, closed
        // exactly at 20.
        k.clock->advance(20min - 1ms);
        QVERIFY(!k.store->isKitchenClosed);
        k.clock->advance(1ms);
        QVERIFY(k.store->isKitchenClosed);
    }

    void lastOrderTimers_data()
    {
        QTest::addColumn<QStringList>("pushes");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("closed");
        // Without a delay the push counts as 15 minutes, so 14 and 15 are the two sides of the
        // limit.
        QTest::newRow("default delay, not yet") << QStringList{"[true]"} << 14 << false;
        QTest::newRow("default delay, run out") << QStringList{"[true]"} << 15 << true;
        // An hour is far beyond the 20 minutes announced, so a timer left running by the
        // withdrawal would show.
        QTest::newRow("withdrawn before closing") << QStringList{"[true,20]", "[false]"} << 60 << false;
        // At minute 29 the first timer of 5 minutes would long have closed the kitchen; staying
        // open proves that it was stopped.
        QTest::newRow("a new announcement replaces") << QStringList{"[true,5]", "[true,30]"} << 29 << false;
        QTest::newRow("replaced, run out") << QStringList{"[true,5]", "[true,30]"} << 30 << true;
        QTest::newRow("not a truth value") << QStringList{R"(["yes",1])"} << 60 << false;
    }
    void lastOrderTimers()
    {
        QFETCH(QStringList, pushes);
        QFETCH(int, minutes);
        StoreHarness k(StoreOptions::unreachable());
        // All pushes arrive at the same clock time, so the delays count from one starting point.
        for (const QString &push : pushes)
            k.push("lastOrder", push);
        k.clock->advance(std::chrono::minutes(minutes));
        QTEST(k.store->isKitchenClosed, "closed");
    }

    void lastOrderWithdrawalClearsAWaitingMessage()
    {
        StoreHarness k(StoreOptions::unreachable(R"("appType":0,"kioskTable":7)"));
        k.push("ReceiveMessage", R"(["Hello","Welcome"])");
        QVERIFY(k.store->newMessage());
        // The withdrawal clears the message flag whatever the message was about, here a plain
        // greeting.
        k.push("lastOrder", "[false]");
        QVERIFY(!k.store->newMessage());
        QVERIFY(!k.store->isKitchenClosed);
    }

    void lastOrderErrors_data()
    {
        QTest::addColumn<QByteArray>("preferences");
        QTest::addColumn<QString>("push");
        QTest::newRow("first argument not a truth value") << QByteArray(R"("appType":1)") << R"(["true",20])";
        // The tables pushed are 7 and 8, so the lookup of table 9 fails. It must fail before the
        // timer starts, as the test also checks that the kitchen stays open.
        QTest::newRow("kiosk table missing from the list")
            << QByteArray(R"("appType":0,"kioskTable":9)") << "[true,20]";
    }
    void lastOrderErrors()
    {
        QFETCH(QByteArray, preferences);
        QFETCH(QString, push);
        StoreHarness k(StoreOptions::unreachable(preferences));
        k.push("getTables", kTables);
        k.push("lastOrder", push);
        // The failure must end inside the handler as one logged line instead of reaching the code
        // that delivers the push.
        QVERIFY(k.console.lines.filter(QStringLiteral("****** listen_lastOrder ERROR")).size() == 1);
        QVERIFY(!k.store->newMessage());
        k.clock->advance(60min);
        QVERIFY(!k.store->isKitchenClosed); // no timer was started
    }

    void serverMessages_data()
    {
        QTest::addColumn<QString>("push");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("newMessage");
        QTest::addColumn<bool>("error");
        // An empty text replaces the old one and also takes the waiting flag down, which the first
        // message had raised.
        QTest::newRow("empty text") << R"(["Note",""])"
                                    << "Note"
                                    << "" << false << false;
        QTest::newRow("one character") << R"(["Note","x"])"
                                       << "Note"
                                       << "x" << true << false;
        // The title is stored before the text is read, so a push that fails on the text leaves the
        // new title "Note" over the old text "before". The flag stays up from the first message.
        QTest::newRow("title only") << R"(["Note"])"
                                    << "Note"
                                    << "before" << true << true;
        QTest::newRow("text not a string") << R"(["Note",5])"
                                           << "Note"
                                           << "before" << true << true;
        // Here reading the title already fails, so both old values remain.
        QTest::newRow("no arguments") << "[]"
                                      << "Old"
                                      << "before" << true << true;
    }
    void serverMessages()
    {
        QFETCH(QString, push);
        StoreHarness k(StoreOptions::unreachable());
        // Gives every row a known earlier message, so that values left untouched can be told from
        // values written.
        k.push("ReceiveMessage", R"(["Old","before"])");
        // Lines from building the store and from the first message must not count as errors of the
        // push under test.
        k.console.lines.clear();
        k.push("ReceiveMessage", push);
        QTEST(k.store->msg_title(), "title");
        QTEST(k.store->msg_message(), "message");
        QTEST(k.store->newMessage(), "newMessage");
        QTEST(k.console.lines.filter(QStringLiteral("****** listen_sendMessage ERROR")).size() == 1, "error");
    }

    // A request a person made while the POS server is away: after its reconnection attempt
    // fails, nothing is sent or changed and the screens are told, once.
    void requestsThatCannotGoOutAreTold_data()
    {
        QTest::addColumn<QString>("method");
        // Read for "callStaff" alone, where it tells the two requests apart; the other rows carry
        // 0 as filler.
        QTest::addColumn<int>("callType");
        QTest::newRow("staff call") << "callStaff" << 0;
        QTest::newRow("bill request") << "callStaff" << 1;
        QTest::newRow("last order") << "lastOrder" << 0;
        QTest::newRow("table move") << "moveTable" << 0;
        QTest::newRow("serve") << "setServeOrder" << 0;
    }
    void requestsThatCannotGoOutAreTold()
    {
        QFETCH(QString, method);
        QFETCH(int, callType);
        StoreHarness k(StoreOptions::unreachable());
        test::Dom dom;
        k.push("menuItemList", kMenu);
        k.store->setPrintSetting(0, true);
        const QList<OrderEntry> pushed = entries(dom, {test::entryJson(1, 70, 1)});
        // Every row gets an unserved entry, so the last check has something to look at, above all
        // in the serve row.
        k.store->updateKitchenListById(header(dom, 70, 7), pushed);
        QSignalSpy told(k.store.get(), &Vantro15Store::requestNotSent);
        if (method == QLatin1String("callStaff"))
            k.store->callStaff(7, true, callType);
        else if (method == QLatin1String("lastOrder"))
            k.store->lastOrder(true);
        else if (method == QLatin1String("moveTable"))
            k.store->moveTable(7, 8);
        else
            k.store->setServeOrder(pushed, true);
        // The failed start waits for its retry on the link's clock.
        for (int step = 0; step < 40 && told.isEmpty(); ++step) {
            k.hubClock->advance(250ms);
            QTest::qWait(20);
        }
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().first().toString(), QStringLiteral("Not connected — not sent"));
        // The log line carries the name of the method, which ties the failure to the request made
        // and not to some other call on the link.
        QCOMPARE(k.console.lines.filter(QStringLiteral("****** %1 ERROR no hub connection").arg(method)).size(), 1);
        QCOMPARE(k.store->kitchenOrderDetails().first().mIsServed, std::optional<bool>(false));
    }

    void staffCallsAreOnlyLogged()
    {
        StoreHarness k(StoreOptions::unreachable());
        // The text goes to the console as it came, with nothing added.
        k.push("callStaff", R"(["table 7 calls"])");
        QVERIFY(k.console.lines.contains(QStringLiteral("table 7 calls")));
        // With no text to log, the handler reports an error line, and the store carries on.
        k.push("callStaff", "[]");
        QCOMPARE(k.console.lines.filter(QStringLiteral("****** listen_callStaff ERROR")).size(), 1);
    }
};

TABIVO_TEST_GUILESS_MAIN(TestStoreService)
#include "tst_store_service.moc"
