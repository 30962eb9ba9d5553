// The table map's cells: the time a table has been open, its state in words, where each table
// stands in the grid, and how a push or a tick reaches the grid's rows.
#include "table_attention.h"
#include "table_flow_fixture.h"
#include "table_grid_model.h"
#include "table_state_text.h"
#include "table_tag_editor.h"
#include "take_away_slots_model.h"
#include "test_main.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace tablemaptest;
using tabivo::TableGridModel;

// Checks the values the table map shows, from plain functions of times and table state up to the
// models that feed the grid and the take-away slots. Slots ending in _data fill rows, and Qt Test
// runs the slot of the same name once for each row. Tests that need a store build their own
// Harness, feed it tables, orders and entries as JSON, and read the result back through a function
// or a model. No state passes from one test to the next.
class TableMapCells : public QObject
{
    Q_OBJECT
private slots:
    void elapsedText_data()
    {
        QTest::addColumn<QDateTime>("opened");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("text");
        const QDate day(2026, 3, 2);
        QTest::newRow("09:05 to 10:30") << QDateTime(day, QTime(9, 5)) << QDateTime(day, QTime(10, 30)) << "01:25";
        // Two days and 13:05 make 61 h 5 min. The expected 01 is 61 modulo 60, so the hours wrap
        // at 60 like the minutes; wrapping at 24 would give 13:05.
        QTest::newRow("61 h 5 min wraps both fields")
            << QDateTime(day, QTime(0, 0)) << QDateTime(day.addDays(2), QTime(13, 5)) << "01:05";
        // 59 seconds are less than one whole minute, so the text stays at zero: the seconds are
        // cut off, not rounded.
        QTest::newRow("seconds do not round up")
            << QDateTime(day, QTime(9, 0)) << QDateTime(day, QTime(9, 0, 59)) << "00:00";
        // Here now is an hour before the open time. The negative span must come out as zero, not
        // as a negative or wrapped time.
        QTest::newRow("a clock behind the server")
            << QDateTime(day, QTime(10, 0)) << QDateTime(day, QTime(9, 0)) << "00:00";
        QTest::newRow("no open time") << QDateTime() << QDateTime(day, QTime(9, 0)) << "00:00";
    }
    void elapsedText()
    {
        QFETCH(QDateTime, opened);
        QFETCH(QDateTime, now);
        QFETCH(QString, text);
        // Now comes first and the open time second. Both are QDateTime, so swapped arguments still
        // compile, but 09:05 to 10:30 would then count as a clock running behind and give 00:00.
        QCOMPARE(tabivo::tablemap::elapsedText(now, opened), text);
    }

    void openTimeIsTheOnlyOrdersOrTheTablesStatusTime()
    {
        Harness h;
        // Both tables carry the same status time, 08:00, which no order shares, so the result
        // tells which source was used.
        h.tables({table(5, 1, 0, 1, R"("statusTime":"2026-03-02T08:00:00")"),
                  table(6, 1, 1, 1, R"("statusTime":"2026-03-02T08:00:00")")});
        // Table 5 has one order, so that order's 09:05 wins. Table 6 has two, and neither 09:05
        // nor 09:10 may be picked: its open time falls back to 08:00.
        h.orders(R"([{"orderId":1,"tableId":5,"orderStatus":0,"openOrderTime":"2026-03-02T09:05:00"},
                     {"orderId":2,"tableId":6,"orderStatus":0,"openOrderTime":"2026-03-02T09:05:00"},
                     {"orderId":3,"tableId":6,"orderStatus":0,"openOrderTime":"2026-03-02T09:10:00"}])");
        const auto &tables = h.store->tableMasters();
        QCOMPARE(tabivo::tablemap::tableOpenTime(tables[0], h.store->orderMasters()).time(), QTime(9, 5));
        QCOMPARE(tabivo::tablemap::tableOpenTime(tables[1], h.store->orderMasters()).time(), QTime(8, 0));
    }

    // Since when an opened table has had nothing new: its open time, or a later line of any of
    // its orders. Lines of other tables and lines without a time do not count.
    void quietSinceIsTheLaterOfOpenTimeAndNewestLine_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<int>("status");
        QTest::addColumn<QTime>("quietSince");
        // Chained arg calls fill the lowest marker left: entry id first, then order id, then time.
        const QString line = QStringLiteral(R"({"orderEntryId":%1,"orderId":%2,"openOrderTime":"2026-03-02T%3"})");
        QTest::newRow("no line: the open time") << "" << 1 << QTime(9, 5);
        // The newest time, 09:50, is in the middle of the list and on the second order. Taking the
        // first line, the last line or the lines of one order would each give a wrong time.
        QTest::newRow("newest of two orders' lines") << line.arg(1).arg(1).arg("09:30:00") + ","
                + line.arg(2).arg(2).arg("09:50:00") + "," + line.arg(3).arg(1).arg("09:40:00")
                                                     << 1 << QTime(9, 50);
        // Order 9 belongs to table 6, so its 10:00 must not move table 5 on from 09:05.
        QTest::newRow("another table's line") << line.arg(1).arg(9).arg("10:00:00") << 1 << QTime(9, 5);
        QTest::newRow("a line before the open time") << line.arg(1).arg(1).arg("08:00:00") << 1 << QTime(9, 5);
        QTest::newRow("a line without a time")
            << QStringLiteral(R"({"orderEntryId":1,"orderId":1,"openOrderTime":null})") << 1 << QTime(9, 5);
        // With status 0 the result is an invalid time even though the table has a line at 09:30:
        // the status decides before the lines do.
        QTest::newRow("not opened: never quiet") << line.arg(1).arg(1).arg("09:30:00") << 0 << QTime();
    }
    void quietSinceIsTheLaterOfOpenTimeAndNewestLine()
    {
        QFETCH(QString, entries);
        QFETCH(int, status);
        QFETCH(QTime, quietSince);
        Harness h;
        // The status column goes to table 5 alone. Table 6 stays opened and is there to own order
        // 9.
        h.tables({table(5, 1, 0, status, R"("statusTime":"2026-03-02T09:05:00")"),
                  table(6, 1, 1, 1, R"("statusTime":"2026-03-02T09:05:00")")});
        h.orders(R"([{"orderId":1,"tableId":5,"orderStatus":0,"openOrderTime":"2026-03-02T09:05:00"},
                     {"orderId":2,"tableId":5,"orderStatus":0,"openOrderTime":"2026-03-02T09:05:00"},
                     {"orderId":9,"tableId":6,"orderStatus":0,"openOrderTime":"2026-03-02T09:05:00"}])",
                 "[" + entries.toStdString() + "]");
        const auto &table5 = h.store->tableMasters()[0];
        // The newest times are worked out for the whole floor at once and then looked up by table
        // id, so a table with no timed line has to be handled by quietSince.
        const auto newest = tabivo::tablemap::newestLineTimes(h.store->orderMasters(), h.store->orderEntries());
        // Two orders: the table's own status time is its open time.
        const QDateTime opened = tabivo::tablemap::tableOpenTime(table5, h.store->orderMasters());
        QCOMPARE(tabivo::tablemap::quietSince(table5, opened, newest.value(5)).time(), quietSince);
    }

    // The reasons and their words just past each limit; a clock behind the sighting says nothing.
    void attentionAtItsLimits_data()
    {
        QTest::addColumn<int>("quietFor");
        // Seconds since the call was seen, where -1 stands for no call. A call in the future
        // therefore needs another negative number, such as the -30 in the last row.
        QTest::addColumn<int>("callFor");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("words");
        QTest::newRow("quiet exactly 45 min") << 45 * 60 << -1 << "none"
                                              << "";
        // The limit itself does not count: 2700 s gives nothing and 2701 s gives the mark. The
        // words use whole minutes, so 2701 s still reads as 45 min.
        QTest::newRow("quiet a second longer") << 45 * 60 + 1 << -1 << "quiet"
                                               << "no new line for 45 min";
        QTest::newRow("call exactly 2 min") << 60 << 120 << "none"
                                            << "";
        QTest::newRow("call a second longer") << 60 << 121 << "staffCall"
                                              << "staff call waiting 2 min";
        // 47 min is past the quiet limit and 185 s is past the call limit. One mark is shown, the
        // call's, but the text names both reasons, the call first, with 185 s cut to 3 min.
        QTest::newRow("both: the call's mark, both reasons") << 47 * 60 << 185 << "staffCall"
                                                             << "staff call waiting 3 min, no new line for 47 min";
        QTest::newRow("a call seen after now") << 60 << -30 << "none"
                                               << "";
    }
    void attentionAtItsLimits()
    {
        QFETCH(int, quietFor);
        QFETCH(int, callFor);
        QFETCH(QString, mark);
        QFETCH(QString, words);
        using tabivo::tablemap::Attention;
        const QDateTime now(QDate(2026, 3, 2), QTime(12, 0));
        const QDateTime callSeen = callFor == -1 ? QDateTime() : now.addSecs(-callFor);
        // The limits are the defaults of AttentionLimits, so changing those defaults means
        // changing the rows above.
        const Attention attention =
            tabivo::tablemap::attentionAt(now, now.addSecs(-quietFor), callSeen, tabivo::tablemap::AttentionLimits{});
        // The kind is turned into a word so that a failed comparison prints something readable.
        const QString kind = attention.kind == Attention::Kind::staffCall ? "staffCall"
            : attention.kind == Attention::Kind::quiet                    ? "quiet"
                                                                          : "none";
        QCOMPARE(kind, mark);
        QCOMPARE(attention.text, words);
    }

    void describedInWords_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("words");
        // The elapsed text 01:25 is passed for this row too, but a table that is not opened must
        // leave it out.
        QTest::newRow("free") << "" << 0 << "not opened";
        QTest::newRow("opened") << "" << 1 << "opened 01:25";
        QTest::newRow("calls and bill") << R"("callStaff":true,"requestBill":true)" << 1
                                        << "opened 01:25, staff called, bill requested";
        // The ban is read from the table's reserved2 field, which holds the word banTable.
        QTest::newRow("banned") << R"("reserved2":"banTable")" << 1 << "opened 01:25, alcohol banned";
    }
    void describedInWords()
    {
        QFETCH(QString, extra);
        QFETCH(int, status);
        QFETCH(QString, words);
        Harness h;
        h.tables({table(5, 1, 0, status, extra.toStdString())});
        QCOMPARE(tabivo::tablemap::describeTable(h.store->tableMasters()[0], QStringLiteral("01:25")), words);
    }

    void cellsByPositionOrCompact()
    {
        Harness h;
        // Table 7 stands at position 0, table 9 at 9 and table 70 at 70, past the last of the 64
        // cells. Table 8 is in group 2 and must not appear.
        h.tables({table(70, 1, 70, 0), table(9, 1, 9, 1), table(7, 1, 0, 0), table(8, 2, 1, 0)});
        TableGridModel model;
        // The tester is attached before the store is set, so it checks that the model keeps Qt's
        // rules for item models through the later changes too.
        QAbstractItemModelTester tester(&model);
        model.setStore(h.store.get());
        model.setGroupId(1);
        QCOMPARE(model.rowCount(), 64);
        // Row and table id are stored in turn, so the expected list reads as pairs: row 0 holds
        // table 7 and row 9 holds table 9.
        QList<qint64> shown;
        for (int row = 0; row < 64; ++row)
            if (model.index(row).data(TableGridModel::HasTableRole).toBool())
                shown << row << model.index(row).data(TableGridModel::TableIdRole).toLongLong();
        QCOMPARE(shown, (QList<qint64>{0, 7, 9, 9}));
        // Compact mode gives one row to each table of the group, which brings back table 70. It
        // comes last although it was fed first, so the rows do not follow the order of arrival.
        model.setCompact(true);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(2).data(TableGridModel::TableIdRole).toLongLong(), 70);
    }

    // A push that changes one table patches that row; a tick touches only the open tables' time.
    void pushPatchesRowsAndTickPatchesTimes()
    {
        Harness h;
        h.store->setNow(QDateTime(QDate(2026, 3, 2), QTime(10, 30)));
        h.tables({table(5, 1, 0, 1, R"("statusTime":"2026-03-02T09:05:00")"), table(6, 1, 1, 0)});
        TableGridModel model;
        model.setStore(h.store.get());
        model.setGroupId(1);
        QCOMPARE(model.index(0).data(TableGridModel::ElapsedRole).toString(), "01:25");
        // The spies start after the first fill, so the resets and changes of the setup are not
        // counted.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        // The same floor again, with callStaff as the one difference. A model that rebuilt itself
        // would emit modelReset and could lose the view's scroll position or selection.
        h.tables({table(5, 1, 0, 1, R"("statusTime":"2026-03-02T09:05:00","callStaff":true)"), table(6, 1, 1, 0)});
        QCOMPARE(resets.count(), 0);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes[0][0].toModelIndex().row(), 0);
        QCOMPARE(model.index(0).data(TableGridModel::BorderRole).toString(), "callStaff");

        // Cleared so that the next count covers the tick alone.
        changes.clear();
        h.store->setNow(QDateTime(QDate(2026, 3, 2), QTime(10, 31)));
        QCOMPARE(changes.count(), 1);
        // Argument 1 is the last changed row. It is 0, so the free table 6 in row 1 is left out.
        QCOMPARE(changes[0][1].toModelIndex().row(), 0);
        // The roles are compared as an exact list, order included. The description belongs to it
        // because it contains the elapsed time.
        QCOMPARE(changes[0][2].value<QList<int>>(),
                 (QList<int>{TableGridModel::ElapsedRole, TableGridModel::DescriptionRole}));
        QCOMPARE(model.index(0).data(TableGridModel::DescriptionRole).toString(), "opened 01:26, staff called");
        QCOMPARE(resets.count(), 0);
    }

    void takeAwaySlotAtTheHeadOfTheOrdersIsFound()
    {
        Harness h;
        // The taid is the slot's row. Order 40 is in slot 0 and has an entry, order 41 is in slot
        // 3 without one, and order 42 has taid 5 but sits on table 12, so slot 5 stays free. Rows
        // count from 0 and labels from 1.
        h.orders(R"([{"orderId":40,"tableId":-100,"taid":0},{"orderId":41,"tableId":-100,"taid":3},
                     {"orderId":42,"tableId":12,"taid":5}])",
                 R"([{"orderEntryId":1,"orderId":40}])");
        tabivo::tablemap::TakeAwaySlotsModel model;
        model.setStore(h.store.get());
        QCOMPARE(model.index(0).data(tabivo::tablemap::TakeAwaySlotsModel::BorderRole).toString(), "entries");
        QCOMPARE(model.index(3).data(tabivo::tablemap::TakeAwaySlotsModel::BorderRole).toString(), "order");
        QCOMPARE(model.index(5).data(tabivo::tablemap::TakeAwaySlotsModel::BorderRole).toString(), "none");
        QCOMPARE(model.index(0).data(tabivo::tablemap::TakeAwaySlotsModel::LabelRole).toString(), "TA 1");

        // Order 40 is first in the list and its slot is 0. Both zeros must count as found, not as
        // nothing.
        h.store->openTakeAwaySlot(0);
        QCOMPARE(h.store->currentOrderMaster()->mOrderID, 40);
        QCOMPARE(h.store->currentOrderMaster()->mTAStatus, 0);
        QCOMPARE(h.store->currentOrderEntries().size(), 1);
        QCOMPARE(h.store->selectTableId(), -100);
        // No order has slot 6, so an empty order with id 0 is made current and keeps the slot
        // number.
        h.store->openTakeAwaySlot(6);
        QCOMPARE(h.store->currentOrderMaster()->mOrderID, 0);
        QCOMPARE(h.store->currentOrderMaster()->mTAID, 6);
        h.store->newTakeAwayOrder();
        QCOMPARE(h.store->currentOrderMaster()->mTAStatus, 1);
        // The slot may be absent or negative here. The test for a value comes first, because an
        // empty optional must not be read.
        QVERIFY(!h.store->currentOrderMaster()->mTAID || *h.store->currentOrderMaster()->mTAID < 0);
    }

    void deliveryServiceTags_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("pressed");
        QTest::addColumn<QString>("result");
        QTest::newRow("empty tag") << "" << QStringList{"EASI"} << "#EASI ";
        // The removed mark leaves its trailing space behind.
        QTest::newRow("Menulog then Deliveroo")
            << "John " << QStringList{"Menulog", "Deliveroo"} << "John  #Deliveroo ";
        // The second press takes out the first mark and adds it again, so the service stands there
        // once, behind the space left over.
        QTest::newRow("same service twice") << "" << QStringList{"Other", "Other"} << " #Other ";
    }
    void deliveryServiceTags()
    {
        QFETCH(QString, tag);
        QFETCH(QStringList, pressed);
        QFETCH(QString, result);
        QString field = tag;
        // The result is fed back as both the tag and the field's text, so each press builds on the
        // one before.
        for (const QString &service : pressed)
            field = tag = tabivo::tablemap::tagAfterService(tag, field, service);
        QCOMPARE(tag, result);
    }
};

// The class has Q_OBJECT in a .cpp file, so the generated .moc must be included after it, or the
// test's meta-object code is not built in.
TABIVO_TEST_GUILESS_MAIN(TableMapCells)
#include "tst_tablemap_cells.moc"
