// The full data set against the demo POS server over loopback: request order, lists filled and
// filtered, and pushes with bad records.
#include "hublink_helpers.h"
#include "test_main.h"

#include "../signalr/await_task.h"

#include <hub_connection.h>

#include <QSignalSpy>

using namespace hublink;
using namespace testsupport;
using namespace std::chrono_literals;
using tabivo::App_type;

namespace {

// Runs a store against a demo server living in the same process and checks what each side saw.
// Each test creates the peer first, puts its address into the store's preferences, starts the
// store and waits for a console line or a filled list before comparing. Later pushes go out from
// the server side, and a round trip over the store's static connection follows them so that their
// effects are in before lists and recorded requests are read. Menu groups are reduced to text
// marks, which lets the filter cases name the groups they expect.
QStringList groupMarks(const Vantro15Store &store)
{
    QStringList marks;
    for (const tabivo::MenuGroup &group : store.menuGroups())
        marks << (group.mHideName.value_or(false) ? QStringLiteral("hideName") : group.mReserved1);
    return marks;
}

// A push straight from the server to every client, as the POS sends it.
void push(DemoPeer &peer, const char *method, const char *argumentsJson)
{
    // The text must be a JSON array with one element per argument. A failing QVERIFY leaves only
    // this function: nothing is sent, and the calling test runs on, already marked as failed.
    auto args = json::parse(argumentsJson);
    QVERIFY(args && args->isArray());
    peer.server().hub().sendAll(QString::fromLatin1(method), args->toArray());
}

// Two requests answered one after the other on the live connection. When the first answer is in,
// every push sent before it has been handled; when the second is in, every request those pushes
// made has reached the server. The round trips' own requests are left out by `requestsMade`.
void roundTrip()
{
    for (int i = 0; i < 2; ++i) {
        // Uses the static connection, so the store must have connected before this is called.
        auto answer = Vantro15Store::hubConnection->invoke(QStringLiteral("getStoreSetting"), {});
        awaitTask(std::move(answer));
    }
}

QStringList requestsMade(const DemoPeer &peer)
{
    QStringList methods = peer.invokedMethods().value(0);
    // This also hides any getStoreSetting the store sends by itself, so a test cannot use this
    // list to look for that request.
    methods.removeAll(QStringLiteral("getStoreSetting"));
    return methods;
}

} // namespace

class TestHubLinkDemo : public QObject
{
    Q_OBJECT
private slots:
    void fullDataSetInOrderThenListsFilled()
    {
        DemoPeer peer;
        StoreHarness fixture(StoreOptions::ownStart(serverMember(peer.address())));
        Vantro15Store &store = *fixture.store;
        startStore(fixture);
        QTRY_VERIFY(fullDataSetSeen(peer, 0));
        QCOMPARE(peer.invokedMethods().at(0).mid(0, kFullDataSet.size()), kFullDataSet);
        // Indexes 2 and 10 are getTables and getCurrentOrders in `kFullDataSet`; a change to that
        // order must change these numbers too.
        QCOMPARE(peer.invokedArguments(0).at(2), QStringLiteral("[false]"));
        QCOMPARE(peer.invokedArguments(0).at(10), QStringLiteral("[false]"));

        // Requests seen by the server say nothing about answers handled by the store. This list is
        // requested after the employees, tables, items and modifiers checked below, so the wait is
        // on it.
        QTRY_VERIFY(!store.bestSellerGroup().isEmpty());
        QVERIFY(store.isConnected());
        QVERIFY(!store.employeeList().isEmpty());
        QVERIFY(!store.tableMasters().isEmpty());
        QVERIFY(!store.menuItems().isEmpty());
        QVERIFY(!store.menuModifiers().isEmpty());
        QVERIFY(!store.storeName().isEmpty());
        QCOMPARE(store.prefixModifier().last(), QStringLiteral("All"));
        // A staff device drops hidden-name groups only.
        QVERIFY(!groupMarks(store).contains("hideName"));
        QVERIFY(groupMarks(store).contains("counterOnly"));
        QCOMPARE(store.selectMenuGroupId(), store.menuGroups().first().mMenuGroupID);
        QVERIFY(fixture.console.lines.contains("start get full dataSet"));
        QTRY_VERIFY(fixture.console.lines.contains("end get full dataSet"));
        QCOMPARE(fixture.console.lines.first(), QStringLiteral("getServerUp====>") + peer.address());
    }

    void groupFilters_data()
    {
        QTest::addColumn<int>("appType");
        QTest::addColumn<bool>("banTable");
        QTest::addColumn<bool>("kitchenClosed");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // A kiosk loses "counterOnly" in both of its rows, while each switch takes away just its
        // own mark: the ban drops "banItem", the closed kitchen "kitchenGroup".
        QTest::newRow("kiosk, ban") << 0 << true << false << QStringList{"kitchenGroup", "hideName"}
                                    << QStringList{"banItem", "counterOnly"};
        QTest::newRow("kiosk, kitchen closed")
            << 0 << false << true << QStringList{"banItem", "hideName"} << QStringList{"kitchenGroup", "counterOnly"};
        // Both switches are on, yet a staff device keeps both marked groups and loses only the
        // hidden-name one.
        QTest::newRow("staff, ban and kitchen closed")
            << 2 << true << true << QStringList{"banItem", "kitchenGroup", "counterOnly"} << QStringList{"hideName"};
    }
    void groupFilters()
    {
        QFETCH(int, appType);
        QFETCH(bool, banTable);
        QFETCH(bool, kitchenClosed);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        DemoPeer peer;
        if (banTable)
            setMember(*peer.server().state().table(2), "reserved2", "banTable");
        peer.server().state().setKitchenClosed(kitchenClosed);
        StoreHarness fixture(StoreOptions::ownStart(
            serverMember(peer.address()) + ",\"appType\":" + QByteArray::number(appType) + ",\"kioskTable\":2"));
        startStore(fixture);
        // Groups are requested in the full data set and again after a table answer, so the check
        // waits for two handled lists instead of reading one that may still be replaced.
        QTRY_VERIFY(fixture.console.count("listen_getMenuGroup........done") >= 2);
        const QStringList marks = groupMarks(*fixture.store);
        for (const QString &mark : present)
            QVERIFY2(marks.contains(mark), qPrintable(mark));
        for (const QString &mark : absent)
            QVERIFY2(!marks.contains(mark), qPrintable(mark));
    }

    void takeAwayGroupOnceWhileOn()
    {
        DemoPeer peer;
        StoreHarness fixture(StoreOptions::ownStart(serverMember(peer.address()) + ",\"use_takeaway\":true"));
        Vantro15Store &store = *fixture.store;
        startStore(fixture);
        QTRY_VERIFY(fixture.console.count("listen_getTableGroup........done") == 1);
        store.getTableGroups(); // a second load must not add it twice
        QTRY_VERIFY(fixture.console.count("listen_getTableGroup........done") == 2);
        // Counts the groups afresh at each call, so a second copy would show as 2, which a plain
        // search would miss.
        const auto takeAway = [&] {
            return std::count_if(store.tableGroups().begin(), store.tableGroups().end(),
                                 [](const tabivo::TableGroup &g) { return g.mTableGroupID == -100; });
        };
        QCOMPARE(takeAway(), 1);
        QCOMPARE(store.tableGroups().last().mName, QStringLiteral("TakeAway"));
        // The added group comes last, so the selection stays on the first group of the list.
        QCOMPARE(store.selectTableGroupId(), store.tableGroups().first().mTableGroupID);
        store.setUseTakeAway(false);
        // Compared without waiting: switching the option off must drop the group at once, with no
        // new load.
        QCOMPARE(takeAway(), 0);
    }

    void tablePushes()
    {
        DemoPeer peer;
        StoreHarness fixture(StoreOptions::ownStart(serverMember(peer.address())));
        Vantro15Store &store = *fixture.store;
        startStore(fixture);
        // Start-up must be over before the record is cleared, or its late requests would be
        // counted as made by a push.
        QTRY_VERIFY(fixture.console.lines.contains("end get full dataSet"));
        roundTrip();

        peer.server().invocations().clear();
        // The outer array is the argument list and the inner one its single argument. The third
        // record has its status as text, which counts as an error.
        push(peer, "getTables", R"([[{"tableMasterId":1,"name":"T1","status":0},
                                     {"tableMasterId":2,"name":"T2","status":1},
                                     {"tableMasterId":3,"name":"T3","status":"1"},
                                     {"tableMasterId":4,"name":"T4","status":0}]])");
        roundTrip();
        // T1 and T2 remain. Skipping just the bad record would give 3, so reading ends there and
        // T4 is not taken.
        QCOMPARE(store.tableMasters().size(), 2);
        QCOMPARE(fixture.console.count("****** listen_getTables ERROR"), 1);

        peer.server().invocations().clear();
        push(peer, "updateTable", R"([{"tableMasterId":5,"name":"T5","status":1,"exclusiveLock":3}])");
        roundTrip();
        QVERIFY(fixture.console.lines.contains("enter order table"));
        // The round trip has already brought in any request the push made, so an empty list shows
        // that a locked table causes no reload.
        QCOMPARE(requestsMade(peer), QStringList());

        peer.server().invocations().clear();
        push(peer, "updateTable", R"([{"tableMasterId":5,"name":"T5","status":1}])");
        roundTrip();
        QVERIFY(fixture.console.lines.contains("Vantro open this table or finish order"));
        // Without the lock field the same table causes a reload. `value(0)` yields an empty string
        // when nothing was requested, so that case fails the comparison instead of reading out of
        // range.
        QCOMPARE(requestsMade(peer).value(0), QStringLiteral("getTables"));
    }
};

TABIVO_TEST_MAIN(TestHubLinkDemo)
#include "tst_hublink_demo.moc"
