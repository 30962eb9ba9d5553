// The kitchen view's models over a store fed as the hub feeds it: what each tile, entry row and
// history card says, that a push changing one order patches rows instead of resetting them, the
// all-day counts, the age bands and the shared second clock.
#include "age_band.h"
#include "kitchen_all_day_model.h"
#include "kitchen_entry_model.h"
#include "kitchen_history_model.h"
#include "kitchen_tile_model.h"
#include "kitchen_view.h"
#include "kitchen_view_fixture.h"
#include "second_clock.h"
#include "test_main.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace tabivo;
using kitchen::AgeBand;
using kitchen::KitchenAllDayModel;
using kitchen::KitchenEntryModel;
using kitchen::KitchenHistoryModel;
using kitchen::KitchenTileModel;
using test::orderJson;
using test::timedEntry;

namespace {

// Most tests fill a store with JSON pushes, attach a model with setStore and compare its rows,
// read either as row structs or by role name. Spies are attached only after setStore, so they
// count what a later push or local change emits and not the first fill. The entry naming test
// skips the push and turns one parsed record straight into a row. The clock and age band tests
// need no store: apart from one wait for a real tick, they step a fake time by hand. The two
// instants below are five minutes apart, so a row's time tells which entry it came from.
const QString kT1 = QStringLiteral("2026-12-15T11:00:00");
const QString kT2 = QStringLiteral("2026-12-15T11:05:00");

// Order 70 (table 7): five entries of printer 1, the first two served. Order 80 (table 8): one
// waiting entry of printer 1 and one of printer 6, which this device does not follow.
void twoOrders(test::KitchenViewStore &k)
{
    // The header opens order 70 at 10:59, its served entries at 11:00 and its waiting ones at
    // 11:05. Three different times make it visible when a model takes its time from the wrong
    // place.
    k.orderList({orderJson(70, 7, R"("openOrderTime":"2026-12-15T10:59:00")"), orderJson(80, 8)},
                {timedEntry(1, 70, 1, kT1, true), timedEntry(2, 70, 1, kT1, true, 2.0), timedEntry(3, 70, 2, kT2),
                 timedEntry(4, 70, 2, kT2), timedEntry(5, 70, 1, kT2, false, 1.5), timedEntry(6, 80, 1, kT2),
                 timedEntry(7, 80, 6, kT1)});
}

QVariant role(const QAbstractItemModel &model, int row, const QByteArray &name)
{
    // The role number is looked up backwards from its name. A name the model does not have gives
    // key 0, which is Qt::DisplayRole, so a misspelt name reads another role instead of failing
    // here.
    return model.data(model.index(row, 0), model.roleNames().key(name));
}

} // namespace

class TestKitchenView : public QObject
{
    Q_OBJECT
private slots:
    // Sends Qt's standard paths to test folders before the first store is built, so that a run
    // does not touch the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void tilesCountWaitingAgainstTotalAndKeepEmptyCells()
    {
        test::KitchenViewStore k;
        twoOrders(k);
        KitchenTileModel tiles;
        // The tester checks the model's signals and indexes against each other and fails the test
        // on a mismatch. It is attached before setStore so that the first fill is checked too.
        QAbstractItemModelTester tester(&tiles, QAbstractItemModelTester::FailureReportingMode::QtTest);
        tiles.setStore(k.store.get());
        QCOMPARE(tiles.rowCount(), 2);
        const kitchen::TileRow &first = tiles.rows().at(0);
        QCOMPARE(first.tableName, QStringLiteral("T7"));
        QCOMPARE(first.waiting, 3); // 3 of 5 entries wait; quantities 1+2+1+1+1.5 cut to 6
        QCOMPARE(first.total, 6);
        QCOMPARE(first.waitingIds, (QList<qint64>{3, 4, 5}));
        // The tile waits since 11:05, the time of entries 3 to 5. Neither the header's 10:59 nor
        // the 11:00 of the served entries counts.
        QCOMPARE(kitchen::instantOf(first.waitingSince), QDateTime::fromString(kT2, Qt::ISODate));
        QCOMPARE(tiles.rows().at(1).waiting, 1); // the printer-6 entry is not the kitchen's

        // Served here: the cell stays, empty, so the grid keeps its places.
        k.store->markOrderSeen(70);
        // The push leaves out entries 4 and 5, which were still waiting. The tile ends with
        // nothing waiting, so the pushed list replaces the order's entries and is not merged into
        // them.
        k.orderById(70, orderJson(70, 7), {timedEntry(1, 70, 1, kT1, true), timedEntry(3, 70, 2, kT2, true)});
        QCOMPARE(tiles.rowCount(), 2);
        // Order 70 is now in row 1, because an order pushed by id goes to the end of the list and
        // order 80 moves up to row 0.
        QCOMPARE(role(tiles, 1, "hasWaiting"), QVariant(false));
        QCOMPARE(role(tiles, 1, "waitingIds"), QVariant(QVariantList()));
    }

    void aPushChangingOneOrderPatchesItsTileOnly()
    {
        test::KitchenViewStore k;
        QStringList headers, entries;
        // All twenty orders sit on table 7, so a tile stands for an order and not for a table.
        // Entry ids follow from the order: order 5 has entries 50 and 51.
        for (int order = 1; order <= 20; ++order) {
            headers << orderJson(order, 7);
            entries << timedEntry(order * 10, order, 1, kT1) << timedEntry(order * 10 + 1, order, 2, kT1);
        }
        k.orderList(headers, entries);
        KitchenTileModel tiles;
        QAbstractItemModelTester tester(&tiles, QAbstractItemModelTester::FailureReportingMode::QtTest);
        tiles.setStore(k.store.get());
        QSignalSpy resets(&tiles, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&tiles, &QAbstractItemModel::dataChanged);
        QSignalSpy moved(&tiles, &QAbstractItemModel::rowsMoved);
        QSignalSpy removed(&tiles, &QAbstractItemModel::rowsRemoved);

        // Order 5's second entry is served on the POS: the order comes back at the list's end.
        k.orderById(5, orderJson(5, 7), {timedEntry(50, 5, 1, kT1), timedEntry(51, 5, 2, kT1, true)});
        QCOMPARE(resets.count(), 0);
        QCOMPARE(removed.count(), 0);
        // Order 5 goes from row 4 to the last row in one move. Taking the row out and inserting it
        // again would end in the same list, but views would lose the tile's delegate.
        QCOMPARE(moved.count(), 1);
        QCOMPARE(tiles.rows().last().orderId, 5);
        QCOMPARE(tiles.rows().last().waiting, 1);
        QVERIFY(changed.count() >= 1);
        // A recorded index keeps the row it had when the signal was sent. The check therefore also
        // fixes the order of steps: a patch sent before the move would carry row 4 and fail.
        for (const QList<QVariant> &signal : changed)
            QCOMPARE(signal.at(0).toModelIndex().row(), tiles.rowCount() - 1);
    }

    void entryRowsFollowServedAndSeenMarksRowByRow()
    {
        test::KitchenViewStore k;
        twoOrders(k);
        KitchenEntryModel waiting;
        QAbstractItemModelTester tester(&waiting, QAbstractItemModelTester::FailureReportingMode::QtTest);
        waiting.setStore(k.store.get());
        QCOMPARE(waiting.rowCount(), 4); // 3, 4, 5 of order 70 and 6 of order 80
        QCOMPARE(role(waiting, 0, "tableName"), QVariant(QStringLiteral("T7")));
        QCOMPARE(role(waiting, 3, "tableName"), QVariant(QStringLiteral("T8")));

        KitchenEntryModel all;
        // The model above shows waiting entries of all orders without being told to. This one
        // turns both filters around before it gets the store, so its first fill already holds
        // order 70's five entries, served ones included.
        all.setWaitingOnly(false);
        all.setOrderId(70);
        all.setStore(k.store.get());
        QCOMPARE(all.rowCount(), 5);
        QCOMPARE(role(all, 0, "served"), QVariant(true));
        QCOMPARE(role(all, 1, "quantity"), QVariant(2));

        QSignalSpy resets(&waiting, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&waiting, &QAbstractItemModel::dataChanged);
        // Marking an order as seen is a local change with no push behind it. Entry 6 is the only
        // row of order 80 in this model, so exactly one row may change.
        k.store->markOrderSeen(80);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 3);
        QCOMPARE(role(waiting, 3, "seen"), QVariant(true));
        QCOMPARE(role(waiting, 0, "seen"), QVariant(false));
    }

    void entryRowsNameByLanguageAndListModifiers_data()
    {
        // The members are JSON text added to the entry. No row of the table sets "item 1", so that
        // name is the default one the entry helper writes.
        QTest::addColumn<QString>("members");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("modifiers");
        QTest::newRow("default name") << R"("menuItemName1":"Nudeln")" << 0 << "item 1" << QStringList();
        QTest::newRow("second name chosen") << R"("menuItemName1":"Nudeln")" << 1 << "Nudeln" << QStringList();
        QTest::newRow("second name empty") << R"("menuItemName1":"")" << 1 << "item 1" << QStringList();
        // Slot 2 has the id -1 and is still listed, so a filled slot cannot be recognised by a
        // positive id.
        QTest::newRow("modifiers and a note")
            << R"("mod1Id":3,"mod1Name":"no onion","mod2Id":-1,"mod2Name":"well done")" << 0 << "item 1"
            << QStringList{"no onion", "well done"};
        // Slot 2 is missing altogether, so reading stops there and the filled slot 3 is not
        // reached.
        QTest::newRow("a free slot ends the list")
            << R"("mod1Id":3,"mod1Name":"no onion","mod3Id":-1,"mod3Name":"well done")" << 0 << "item 1"
            << QStringList{"no onion"};
        // A name alone does not fill a slot. Slot 2 has no id and ends the list, which hides "hot"
        // in slot 3 as well.
        QTest::newRow("a stale name without its id")
            << R"("mod1Id":3,"mod1Name":"no onion","mod2Name":"old sauce","mod3Id":4,"mod3Name":"hot")" << 0 << "item 1"
            << QStringList{"no onion"};
    }
    void entryRowsNameByLanguageAndListModifiers()
    {
        QFETCH(QString, members);
        QFETCH(int, language);
        test::KitchenViewStore k;
        // The record is read directly from JSON, so neither the followed printers nor the served
        // flag plays a part. The store's dom keeps the parsed text alive while the entry is used.
        const OrderEntry entry = test::read<OrderEntry>(k.dom, test::entryJson(1, 70, 1, members));
        const kitchen::EntryRow row = kitchen::entryRow(entry, {LanguageType(language), {}});
        QTEST(row.name, "name");
        QTEST(row.modifiers, "modifiers");
    }

    void historyHasOneCardPerKitchenOrderInFirstEntryOrder()
    {
        test::KitchenViewStore k;
        // Order 90 has no header; order 80's only kitchen entry comes before order 70's first.
        k.orderList({orderJson(70, 7, R"("openOrderTime":"2026-12-15T13:04:05")"), orderJson(80, 8)},
                    {timedEntry(1, 80, 6, kT1), timedEntry(2, 90, 1, kT1), timedEntry(3, 80, 1, kT1, true),
                     timedEntry(4, 70, 1, kT1), timedEntry(5, 80, 2, kT1, true)});
        KitchenHistoryModel history;
        history.setStore(k.store.get());
        QCOMPARE(history.rowCount(), 2);
        // The headers were pushed as 70, then 80, so this order can only come from the entries:
        // entry 3 of order 80 stands before entry 4 of order 70.
        QCOMPARE(history.rows().at(0).orderId, 80);
        QCOMPARE(history.rows().at(0).waiting, false); // all served: no longer a kitchen order
        QCOMPARE(history.rows().at(1).orderId, 70);
        QCOMPARE(history.rows().at(1).waiting, true);
        // The time is the header's 13:04:05 in twelve-hour form, not the 11:00 of the order's
        // entry.
        QCOMPARE(history.rows().at(1).openTime, QStringLiteral("December 15, 2026 1:04:05 PM"));

        KitchenEntryModel entries;
        // Nothing of order 80 waits any more, so its rows have to come from the history, and with
        // the waiting filter off, since entries 3 and 5 are both served.
        entries.setFromHistory(true);
        entries.setWaitingOnly(false);
        entries.setOrderId(80);
        entries.setStore(k.store.get());
        QCOMPARE(entries.rowCount(), 2); // the printer-6 entry is not the kitchen's
    }

    // The panel's rows follow the kitchen's lists and the printers followed, patched in place.
    void allDayRowsArePatchedByDish()
    {
        test::KitchenViewStore k;
        twoOrders(k);
        KitchenAllDayModel dishes;
        QAbstractItemModelTester tester(&dishes, QAbstractItemModelTester::FailureReportingMode::QtTest);
        dishes.setStore(k.store.get());
        // Item 2 (entries 3, 4 of order 70, opened at 11:05) and item 1 (5 and 6, the same
        // time) wait; equal waits go by name.
        QCOMPARE(dishes.rowCount(), 2);
        QCOMPARE(role(dishes, 0, "name"), QVariant(QStringLiteral("item 1")));
        // Entry 5 of order 70 adds 1.5 and entry 6 of order 80 adds 1, so a dish is summed across
        // orders. The served entries 1 and 2 are the same dish and add nothing.
        QCOMPARE(role(dishes, 0, "quantity"), QVariant(QStringLiteral("2.5")));
        QCOMPARE(role(dishes, 1, "quantity"), QVariant(QStringLiteral("2")));
        QCOMPARE(role(dishes, 1, "plainOnly"), QVariant(true));

        QSignalSpy resets(&dishes, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&dishes, &QAbstractItemModel::dataChanged);
        // Entry 4 now asks for a modifier: only item 2's row changes.
        k.orderById(70, orderJson(70, 7),
                    {timedEntry(1, 70, 1, kT1, true), timedEntry(2, 70, 1, kT1, true, 2.0), timedEntry(3, 70, 2, kT2),
                     test::entryJson(
                         4, 70, 2, QStringLiteral(R"("mod1Id":3,"mod1Name":"no onion","openOrderTime":"%1")").arg(kT2)),
                     timedEntry(5, 70, 1, kT2, false, 1.5)});
        QCOMPARE(resets.count(), 0);
        // Item 1 still adds up to 2.5 after the push, and a row whose values stay the same must
        // send no signal.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        // Entry 3 is the plain one and entry 4 the one without onion. Each variant carries its own
        // count.
        QCOMPARE(role(dishes, 1, "variants"), QVariant(QStringLiteral("plain ×1; no onion ×1")));
        QCOMPARE(role(dishes, 1, "plainOnly"), QVariant(false));

        // Printer 1 no longer followed: its dishes leave at once, before any push.
        k.store->setPrintSetting(0, false);
        QCOMPARE(dishes.rowCount(), 0);
        // Even emptying the whole list goes through row removals and not through a reset.
        QCOMPARE(resets.count(), 0);
    }

    void ageBandChangesOnlyWhenItsBandDoes()
    {
        // The age is in microseconds and the limits are in minutes: 600'000'000 is 600 seconds, or
        // 10 minutes. One microsecond less is still on time, so a band includes its lower limit.
        QCOMPARE(AgeBand::bandOf(599'999'999, 10, 20), AgeBand::OnTime);
        QCOMPARE(AgeBand::bandOf(600'000'000, 10, 20), AgeBand::GettingLate);
        QCOMPARE(AgeBand::bandOf(1'200'000'000, 10, 20), AgeBand::Late);
        QCOMPARE(AgeBand::bandOf(-5'000'000, 10, 20), AgeBand::OnTime); // opened "in the future"

        SecondClock clock;
        const QDateTime opened = QDateTime::fromString(kT1, Qt::ISODate);
        clock.setFakeTime(opened);
        AgeBand band;
        QSignalSpy changes(&band, &AgeBand::bandChanged);
        band.setClock(&clock);
        band.setFrom(opened);
        band.setActive(true);
        QCOMPARE(clock.holders(), 1);
        // The clock steps in milliseconds, so 1500 steps of 1000 bring the age to 25 minutes, past
        // both limits. The band was given no limits, so its own defaults are 10 and 20 minutes.
        for (int second = 1; second <= 25 * 60; ++second)
            clock.advance(1000);
        QCOMPARE(changes.count(), 2); // at 10:00 and 20:00, not at every tick
        QCOMPARE(band.band(), AgeBand::Late);
        QCOMPARE(band.text(), QStringLiteral("late"));

        // Not active: the band stands still and the clock is not held.
        band.setActive(false);
        QCOMPARE(clock.holders(), 0);
        band.setOverdueMinutes(60);
        QCOMPARE(band.band(), AgeBand::Late);
        band.setActive(true);
        // Becoming active again works the band out anew. At 25 minutes the order is past 10 but
        // short of the new limit of 60, so it drops back from late, which is the third change.
        QCOMPARE(band.band(), AgeBand::GettingLate);
        QCOMPARE(changes.count(), 3);
    }

    void layoutSwitchAndTileRules()
    {
        test::KitchenViewStore k;
        QVERIFY(k.store->kitchenview_isShowByOrder());
        QSignalSpy spy(k.store.get(), &Vantro15Store::kitchenview_isShowByOrderChanged);
        k.store->switchKitchenViewLayout();
        QVERIFY(!k.store->kitchenview_isShowByOrder());
        QCOMPARE(spy.count(), 1);

        const kitchen::KitchenView view;
        QCOMPARE(view.tileState(false, false), QStringLiteral("new"));
        QCOMPARE(view.tileState(false, true), QStringLiteral("changed"));
        // Once the first flag is set, the second one no longer shows: the tile is "opened" and not
        // "changed".
        QCOMPARE(view.tileState(true, true), QStringLiteral("opened"));
        // Building the store may already have logged lines, and the comparison below is exact.
        // Only calls that answer true write a line, hence two lines for three calls.
        k.console.lines.clear();
        QVERIFY(!view.drawerBellDisabled(5, 3));
        QVERIFY(view.drawerBellDisabled(5, 5));
        QVERIFY(view.drawerBellDisabled(0, -1));
        QCOMPARE(k.console.lines, (QStringList{"disable bell", "disable bell"}));
    }

    void secondClockTicksOnlyWhileHeld()
    {
        SecondClock clock;
        QVERIFY(!clock.running());
        clock.acquire();
        // Two holders, one release: the clock must count its holders, because a simple on/off flag
        // would stop it for the one that is left.
        clock.acquire();
        QVERIFY(clock.running());
        clock.release();
        QVERIFY(clock.running());
        clock.release();
        QVERIFY(!clock.running());

        QSignalSpy ticks(&clock, &SecondClock::nowChanged);
        clock.acquire();
        // The spy is in place before acquire, so the signal acquire sends at once is counted. The
        // limit of 2.5 seconds leaves time for one real tick after it.
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 2500); // the acquire, then a real tick
        clock.release();
    }

    void secondClockFakeTimeStepsElapsedTexts()
    {
        SecondClock clock;
        const QDateTime start = QDateTime::fromString(QStringLiteral("2026-12-15T11:00:00"), Qt::ISODate);
        clock.setFakeTime(start);
        clock.acquire();
        QVERIFY(!clock.running()); // fake time never runs the timer
        // 3'723'000 milliseconds are 3723 seconds: 3600 for one hour, 120 for two minutes and 3
        // more, which gives 01:02:03.
        clock.advance(3'723'000);
        QCOMPARE(clock.now(), start.addSecs(3723));
        QCOMPARE(clock.elapsedSince(start, clock.now()), QStringLiteral("01:02:03"));
        // Under fake time currentTime must give the fake instant too, not the system's time.
        QCOMPARE(clock.currentTime(), clock.now());
        clock.release();
    }
};

TABIVO_TEST_MAIN(TestKitchenView)
#include "tst_kitchen_view.moc"
