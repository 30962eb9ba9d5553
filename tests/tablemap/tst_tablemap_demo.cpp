// The table map against the demo POS server: a waiter signs in with 1111, opens a closed table
// (a second device sees it opened), enters it and arrives at the order screen with the table's
// order; then moves the order to a free table, and both devices agree on the floor.
#include "demo_peer.h"
#include "store_harness.h"
#include "table_tap_handler.h"
#include "test_main.h"

#include <hub_connection.h>

#include <QCoroTask>
#include <QTest>

using namespace testsupport;

namespace {

// The floor as one device sees it: table id to status, from every "getTables" push.
struct SecondDevice
{
    explicit SecondDevice(const QString &address)
        : connection(QUrl(QStringLiteral("http://%1/core/vantro").arg(address)))
    {
        connection.on(QStringLiteral("getTables"), [this](const tabivo::json::DomArray &args) {
            // Named first: the range of a for over a temporary result would dangle.
            simdjson::dom::array tables;
            if (args.at(0).get_array().get(tables) != simdjson::SUCCESS)
                return;
            for (simdjson::dom::element table : tables)
                status[table["tableMasterId"].get_int64().value()] = int(table["status"].get_int64().value());
        });
    }
    tabivo::signalr::HubConnection connection;
    QHash<qint64, int> status;
};

int statusOf(const Vantro15Store &store, qint64 tableId)
{
    for (const tabivo::TableMaster &table : store.tableMasters())
        if (table.mTableMasterID == tableId)
            return int(table.mStatus.value_or(-1));
    return -1;
}

// Two free tables of the same group.
QPair<qint64, qint64> twoFreeTables(const Vantro15Store &store)
{
    QList<qint64> free;
    for (const tabivo::TableMaster &table : store.tableMasters())
        if (table.mStatus == 0 && table.mTableGroupID == store.tableMasters().first().mTableGroupID)
            free << *table.mTableMasterID;
    return free.size() >= 2 ? qMakePair(free[0], free[1]) : qMakePair(qint64(-1), qint64(-1));
}

} // namespace

class TableMapDemo : public QObject
{
    Q_OBJECT
private slots:
    void openEnterAndMoveAgreeOnTwoDevices()
    {
        DemoPeer peer;
        StoreHarness fixture(StoreOptions::ownStart(serverMember(peer.address())));
        Vantro15Store &store = *fixture.store;
        store.mainStartTask();
        QTRY_VERIFY_WITH_TIMEOUT(fixture.console.lines.contains("end get full dataSet"), 30000);
        // That line says every request is sent; the answers may still be on their way.
        QTRY_VERIFY_WITH_TIMEOUT(!store.employeeList().isEmpty() && !store.tableMasters().isEmpty(), 30000);
        store.changeAppType(2);
        QVERIFY(store.verifyPin(QStringLiteral("1111")));

        SecondDevice other(peer.address());
        QCoro::waitFor(other.connection.start());

        const auto [opened, target] = twoFreeTables(store);
        QVERIFY(opened > 0);
        store.selectTableGroup(*store.tableMasters().first().mTableGroupID);

        tabivo::tablemap::TableTapHandler taps;
        taps.setStore(&store);
        QStringList asked;
        QStringList routes;
        connect(&taps, &tabivo::tablemap::ScreenAsker::questionAsked, &taps,
                [&](int ask, const QString &, const QString &, const QString &text) {
                    asked << text;
                    taps.answer(ask, true);
                });
        connect(&taps, &tabivo::tablemap::ScreenAsker::navigateRequested, &taps,
                [&](const QString &route) { routes << route; });

        // Open the closed table and enter it.
        taps.handleTap(opened);
        QTRY_COMPARE_WITH_TIMEOUT(other.status.value(opened, -1), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(routes, QStringList{"/tabivo"}, 10000);
        QVERIFY(asked.first().endsWith(QStringLiteral(" is not opened. Do you want to open this table?")));
        QCOMPARE(store.selectTableId(), opened);
        QVERIFY(store.currentOrderMaster().has_value());
        QCOMPARE(statusOf(store, opened), 1);
        QTRY_VERIFY(!store.bTableTap());

        // Entering it again (a table in use) arrives with the server's answer, without a question.
        asked.clear();
        taps.handleTap(opened);
        QTRY_COMPARE_WITH_TIMEOUT(routes.size(), 2, 10000);
        QVERIFY(!asked.contains(QStringLiteral("failed to get previous order \n Do you want to start new order")));
        QVERIFY(store.bFetchOrder());
        QTRY_VERIFY(!store.bTableTap());

        // Move it onto the free table: both devices see the source free and the target opened.
        taps.switchMoveMode();
        taps.handleTap(opened);
        QTRY_COMPARE(store.selectTableId(), opened);
        QTRY_VERIFY(!store.bTableTap());
        taps.handleTap(target);
        QTRY_COMPARE_WITH_TIMEOUT(other.status.value(target, -1), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(other.status.value(opened, -1), 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(store, target), 1, 10000);
        QCOMPARE(statusOf(store, opened), 0);
        QVERIFY(!store.isTableMove());
        QVERIFY(peer.invokedMethods().first().contains(QStringLiteral("moveTable")));
    }
};

TABIVO_TEST_GUILESS_MAIN(TableMapDemo)
#include "tst_tablemap_demo.moc"
