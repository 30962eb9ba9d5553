// The memory of orders served on this device and the recall built on it: newest first, capped,
// an order served in parts kept as one; what a recall can still do when the order changed
// meanwhile; and a recall while the POS server is away, which sends nothing and keeps the order.
#include "kitchen_fixtures.h"
#include "served_recall.h"
#include "store_harness.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace tabivo;
using namespace std::chrono_literals;
using testsupport::StoreHarness;
using testsupport::StoreOptions;

namespace {

// Exercises the record of served orders and the recall built on it at three depths. Text
// operations are applied to a ServedOrders and its records are turned back into text for
// comparison. The recall decision and its message are then checked on hand-built entries and
// headers, with no store. The last two tests run the whole recall against a store whose server
// cannot be reached, stepping the link's clock by hand. Record times are counted in minutes from
// the fixed moment below, so expected rows never depend on the real time.
const QDateTime kStart(QDate(2026, 12, 15), QTime(11, 0));

// Operations, one a text: "serve ORDER ENTRY..." or "wait ORDER ENTRY..."; "serve*N" serves
// orders 1 to N with entry 10 x order each. The i-th operation happens i minutes after kStart.
void apply(ServedOrders &memory, const QStringList &operations)
{
    // The index doubles as the minute, so a third operation "serve 1 12 13" gives order 1 the time
    // @2.
    for (qsizetype i = 0; i < operations.size(); ++i) {
        const QStringList words = operations[i].split(QLatin1Char(' '));
        // The bulk form has no order or entry words, so it must be handled before words[1] is
        // read.
        if (words.first().startsWith(QLatin1String("serve*"))) {
            // Dropping the six characters of "serve*" leaves the count: "serve*25" serves orders 1
            // to 25, order 25 with entry 250. They share one minute, so their sequence in the
            // memory has to come from the order of the calls, not from the time.
            for (qint64 order = 1; order <= words.first().mid(6).toLongLong(); ++order)
                memory.noteServed(order, QStringLiteral("T%1").arg(order), {10 * order}, kStart.addSecs(60 * i));
            continue;
        }
        QList<qint64> ids;
        for (qsizetype w = 2; w < words.size(); ++w)
            ids.append(words[w].toLongLong());
        const qint64 order = words[1].toLongLong();
        // Any first word other than "serve" is taken as a wait. A wait passes no time on, yet
        // still uses up a minute for the operations after it.
        if (words.first() == QLatin1String("serve"))
            memory.noteServed(order, QStringLiteral("T%1").arg(order), ids, kStart.addSecs(60 * i));
        else
            memory.noteWaiting(order, ids);
    }
}

// "ORDER:ENTRY,ENTRY@MINUTE" for each record, newest first.
QStringList describe(const ServedOrders &memory)
{
    QStringList records;
    for (const ServedOrder &order : memory.orders()) {
        QStringList ids;
        for (qint64 id : order.entryIds)
            ids << QString::number(id);
        // Whole minutes by integer division: a serve 120 seconds after kStart is shown as @2. A
        // record without entries would show as "1:@0", so one wrongly kept would be seen.
        records << QStringLiteral("%1:%2@%3")
                       .arg(order.orderId)
                       .arg(ids.join(QLatin1Char(',')))
                       .arg(kStart.secsTo(order.servedAt) / 60);
    }
    return records;
}

// Builds the arguments of an "orderListUpdateById" push: the order id, the order object and the
// array of entry objects. Each arg call also searches the text inserted before it, so the JSON
// passed in must not contain place markers such as %1.
QString pushed(qint64 orderId, qint64 tableId, const QStringList &entries)
{
    return QStringLiteral("[%1,%2,[%3]]")
        .arg(orderId)
        .arg(test::orderJson(orderId, tableId))
        .arg(entries.join(QLatin1Char(',')));
}

// Lets a test start a recall without blocking on it. A QCoro task runs at once up to its first
// real wait, so a recall that needs no waiting has filled the result when this returns. Task and
// pointer are taken by value because the coroutine can outlive the calling statement, and the
// shared pointer keeps the result valid even if a failed check ends the test early.
QCoro::Task<void> collect(QCoro::Task<QString> task, std::shared_ptr<std::optional<QString>> result)
{
    *result = co_await std::move(task);
}

} // namespace

class TestServedOrders : public QObject
{
    Q_OBJECT
private slots:
    // Sends the standard paths to Qt's test locations before any store is built, so the user's own
    // settings and data stay untouched.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theMemoryKeepsTheLastServedOrdersNewestFirst_data()
    {
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("newest first") << QStringList{"serve 1 11", "serve 2 21 22", "serve 3 31"}
                                      << QStringList{"3:31@2", "2:21,22@1", "1:11@0"};
        // The later serve adds to the existing record and also moves it to the front, ahead of
        // order 2, which was served a minute earlier.
        QTest::newRow("an order served in parts is one record, at its last serve")
            << QStringList{"serve 1 11", "serve 2 21", "serve 1 12 13"} << QStringList{"1:11,12,13@2", "2:21@1"};
        QTest::newRow("an entry served again counts once")
            << QStringList{"serve 1 11 12", "serve 1 12"} << QStringList{"1:11,12@1"};
        // Taking an entry out changes neither the record's time nor its place: order 1 keeps @0
        // and stays behind order 2.
        QTest::newRow("entries waiting again leave their record")
            << QStringList{"serve 1 11 12", "serve 2 21", "wait 1 11"} << QStringList{"2:21@1", "1:12@0"};
        QTest::newRow("a record left empty goes")
            << QStringList{"serve 1 11", "serve 2 21", "wait 1 11"} << QStringList{"2:21@1"};
        // Two different misses: order 2 has no record at all, and entry 99 is not in the record
        // that order 1 does have.
        QTest::newRow("waiting entries of an order not served here change nothing")
            << QStringList{"serve 1 11", "wait 2 21", "wait 1 99"} << QStringList{"1:11@0"};
        // Of 25 orders the first five fall out, which leaves "25:250@0" down to "6:60@0".
        QStringList lastTwenty;
        for (qint64 order = 25; order >= 6; --order)
            lastTwenty << QStringLiteral("%1:%2@0").arg(order).arg(10 * order);
        QTest::newRow("only the last 20 are kept") << QStringList{"serve*25"} << lastTwenty;
        // Order 1 returns at the front, so one more has to go: order 6, the last of the twenty.
        // Entry 10 from its dropped record must not reappear beside entry 7.
        QStringList dropped = lastTwenty.mid(0, 19);
        dropped.prepend(QStringLiteral("1:7@1"));
        QTest::newRow("an order dropped by the cap comes back with its new part only")
            << QStringList{"serve*25", "serve 1 7"} << dropped;
    }
    void theMemoryKeepsTheLastServedOrdersNewestFirst()
    {
        QFETCH(QStringList, operations);
        // The memory belongs to the object it is asked for, so a new object for each row starts
        // with an empty one. Asking again for the same object must give the same memory, otherwise
        // callers would keep separate lists.
        QObject store;
        ServedOrders &memory = ServedOrders::of(store);
        QCOMPARE(&ServedOrders::of(store), &memory);
        apply(memory, operations);
        QTEST(describe(memory), "expected");
        QVERIFY(memory.orders().size() <= ServedOrders::kCapacity);
    }

    // Five calls, two signals. The first serve creates the record and the later wait for entries
    // 11 and 12 empties it; the unknown entry, the empty serve and forgetting an order already
    // gone must stay silent.
    void eachChangeIsSignalledOnce()
    {
        QObject store;
        ServedOrders &memory = ServedOrders::of(store);
        QSignalSpy changed(&memory, &ServedOrders::changed);
        memory.noteServed(1, QStringLiteral("T1"), {11, 12}, kStart);
        memory.noteWaiting(1, {99});
        memory.noteServed(1, QStringLiteral("T1"), {}, kStart);
        memory.noteWaiting(1, {11, 12});
        memory.forget(1);
        QCOMPARE(changed.count(), 2);
    }

    // A recall after the order changed on the server or on another device: what is still served
    // waits again, and the cook is told about the rest.
    void aRecallDoesWhatTheOrderStillAllows_data()
    {
        QTest::addColumn<QStringList>("kitchen"); // entry ids, "s" after a served one
        QTest::addColumn<bool>("orderHeld");
        QTest::addColumn<QList<qint64>>("recalled");
        QTest::addColumn<QString>("message");
        // The record recalled in every row holds entries 11 and 12 of table T7. Entry 13 is in the
        // kitchen but not in that record, so it is neither recalled nor counted.
        QTest::newRow("all still served")
            << QStringList{"11s", "12s", "13"} << true << QList<qint64>{11, 12} << "T7: 2 entries waiting again";
        QTest::newRow("one recalled on another device")
            << QStringList{"11", "12s"} << true << QList<qint64>{12} << "T7: 1 entry waiting again, 1 already waiting";
        QTest::newRow("all recalled elsewhere")
            << QStringList{"11", "12"} << true << QList<qint64>{} << "T7: already waiting again, nothing recalled";
        QTest::newRow("one taken off the order")
            << QStringList{"12s"} << true << QList<qint64>{12} << "T7: 1 entry waiting again, 1 no longer on the order";
        // With two entries under id 11 there is no telling which was meant, so the id is counted
        // as missing and entry 12 alone is recalled.
        QTest::newRow("one listed twice is not touched")
            << QStringList{"11s", "11s", "12s"} << true << QList<qint64>{12}
            << "T7: 1 entry waiting again, 1 no longer on the order";
        QTest::newRow("none left in the kitchen's lists")
            << QStringList{} << true << QList<qint64>{}
            << "T7: its served entries are no longer in this kitchen's orders, nothing recalled";
        // The missing header decides here: both entries are still listed as served, yet nothing
        // may be recalled.
        QTest::newRow("the order is gone") << QStringList{"11s", "12s"} << false << QList<qint64>{}
                                           << "T7: the order is no longer on the POS server, nothing recalled";
    }
    void aRecallDoesWhatTheOrderStillAllows()
    {
        QFETCH(QStringList, kitchen);
        QFETCH(bool, orderHeld);
        test::Dom dom;
        QList<OrderEntry> details;
        // A copy, because the "s" mark is cut from the text before the rest is read as a number.
        for (QString id : kitchen) {
            const bool served = id.endsWith(QLatin1Char('s'));
            id.remove(QLatin1Char('s'));
            details << test::read<OrderEntry>(
                dom, test::entryJson(id.toLongLong(), 70, 1, served ? R"("isServed":true)" : QString()));
        }
        QList<OrderMaster> headers;
        // An empty header list is how the plan learns that the order is gone.
        if (orderHeld)
            headers << test::read<OrderMaster>(dom, test::orderJson(70, 7));
        const ServedOrder order{70, QStringLiteral("T7"), kStart, {11, 12}};
        const RecallPlan plan = planRecall(order, details, headers);
        QList<qint64> recalled;
        // An entry without an id would show up as 0, which no row expects.
        for (const OrderEntry &entry : plan.toRecall)
            recalled << entry.mOrderEntryID.value_or(0);
        QTEST(recalled, "recalled");
        QTEST(recallMessage(order, plan), "message");
    }

    // The link is down: the recall waits for the reconnection it starts, like every kitchen send;
    // when that fails nothing is sent or changed, the cook is told once, the order stays to be
    // recalled later, and a second tap meanwhile does not send it twice.
    void aRecallWhileTheServerIsAwayIsNotSentAndNotLost()
    {
        StoreHarness k(StoreOptions::unreachable());
        k.push("menuItemList", QStringLiteral("[[%1]]").arg(test::menuItemJson(1, {1})));
        // Entries reach the kitchen's lists only if their item's printer is followed. Settings
        // count from 0, so this follows printer 1, the one of menu item 1.
        k.store->setPrintSetting(0, true);
        k.push("orderListUpdateById",
               pushed(70, 7,
                      {test::entryJson(11, 70, 1, R"("isServed":true)"),
                       test::entryJson(12, 70, 1, R"("isServed":true)")}));
        QCOMPARE(k.store->kitchenOrderDetails().size(), 2);
        ServedOrders &memory = ServedOrders::of(*k.store);
        memory.noteServed(70, QStringLiteral("T7"), {11, 12}, kStart);
        QSignalSpy told(k.store.get(), &Vantro15Store::requestNotSent);

        // No value means the recall is still running; an empty text means it ended with nothing to
        // say itself.
        auto first = std::make_shared<std::optional<QString>>();
        collect(recallServedOrder(*k.store, 70), first);
        // The mark must be set before the recall first waits, since it is what turns the second
        // tap away.
        QVERIFY(memory.isRecalling(70));
        auto second = std::make_shared<std::optional<QString>>();
        collect(recallServedOrder(*k.store, 70), second);
        // Checked without any clock step: a second recall that waited for the link would leave no
        // value, and the comparison would fail.
        QCOMPARE(second->value_or(QString()), QStringLiteral("T7: a recall is already under way"));
        // At most 40 steps, 10 seconds on the link's clock but under a second of planned real
        // waiting. The short wait runs the event loop so that due timers and resumed coroutines
        // can go on.
        for (int step = 0; step < 40 && !first->has_value(); ++step) {
            k.hubClock->advance(250ms);
            QTest::qWait(20);
        }
        QVERIFY(first->has_value());
        // Empty because the cook was already told through requestNotSent; a text here would report
        // the same failure twice.
        QCOMPARE(**first, QString());
        QCOMPARE(told.count(), 1);
        QCOMPARE(k.console.lines.filter(QStringLiteral("****** setServeOrder ERROR no hub connection")).size(), 1);
        // The mark has to go after a failure too, or the order could never be recalled again.
        QVERIFY(!memory.isRecalling(70));
        QCOMPARE(describe(memory), QStringList{"70:11,12@0"});
        for (const OrderEntry &entry : k.store->kitchenOrderDetails())
            QCOMPARE(entry.mIsServed, std::optional<bool>(true));
    }

    // An order the server no longer holds: nothing is sent, the cook is told, and it leaves the
    // list; the kitchen's lists are as they were.
    void aRecallOfAGoneOrderOnlyDropsItFromTheList()
    {
        StoreHarness k(StoreOptions::unreachable());
        k.push("menuItemList", QStringLiteral("[[%1]]").arg(test::menuItemJson(1, {1})));
        k.store->setPrintSetting(0, true);
        // Order 71 alone is pushed, so the store has no header for order 70 although the memory
        // has a record of it.
        k.push("orderListUpdateById", pushed(71, 8, {test::entryJson(21, 71, 1, R"("isServed":true)")}));
        ServedOrders &memory = ServedOrders::of(*k.store);
        memory.noteServed(70, QStringLiteral("T7"), {11}, kStart);
        memory.noteServed(71, QStringLiteral("T8"), {21}, kStart);
        // Both spies start after the setup, so the pushes above are not counted.
        QSignalSpy details(k.store.get(), &Vantro15Store::kitchenOrderDetailsChanged);
        QSignalSpy told(k.store.get(), &Vantro15Store::requestNotSent);
        auto result = std::make_shared<std::optional<QString>>();
        collect(recallServedOrder(*k.store, 70), result);
        // The result is there without stepping the clock: the missing order is noticed before any
        // reconnection is waited for, which is also why requestNotSent stays silent.
        QCOMPARE(result->value_or(QString()),
                 QStringLiteral("T7: the order is no longer on the POS server, nothing recalled"));
        QCOMPARE(describe(memory), QStringList{"71:21@0"});
        QCOMPARE(details.count(), 0);
        QCOMPARE(told.count(), 0);
        QCOMPARE(k.store->kitchenOrderDetails().first().mIsServed, std::optional<bool>(true));
    }
};

TABIVO_TEST_GUILESS_MAIN(TestServedOrders)
#include "tst_served_orders.moc"
