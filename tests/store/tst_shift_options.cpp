// The shift's limits: defaults, stored values out of range or of the wrong type, band order, and
// that what is set survives a restart.
#include "console_capture.h"
#include "preferences_file.h"
#include "shift_options.h"
#include "test_main.h"
#include "vantro15store.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using tabivo::ShiftLimits;
using tabivo::ShiftOptions;
using testsupport::ConsoleCapture;
using testsupport::writePreferences;

// Lets QTest carry ShiftLimits in a data column. It has to stand at global scope, outside the
// unnamed namespace, and before the first use as a column.
Q_DECLARE_METATYPE(ShiftLimits)

namespace {
// All five are plain ints, so swapped arguments still compile: kitchen late and overdue minutes,
// kiosk idle and countdown seconds, then table quiet minutes.
ShiftLimits limits(int late, int overdue, int idle, int countdown, int quiet)
{
    return ShiftLimits{late, overdue, idle, countdown, quiet};
}
} // namespace

class TestShiftOptions : public QObject
{
    Q_OBJECT
private slots:
    void storedValues_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<ShiftLimits>("expected");
        QTest::addColumn<int>("errorLines");
        QTest::newRow("nothing stored") << QByteArray() << ShiftLimits{} << 0;
        QTest::newRow("all stored") << QByteArray(
            R"("kitchen_late_minutes":5,"kitchen_overdue_minutes":8,"kiosk_idle_seconds":60,)"
            R"("kiosk_countdown_seconds":10,"table_quiet_minutes":30)")
                                    << limits(5, 8, 60, 10, 30) << 0;
        // Only the bad value falls back: idle -4 becomes the default 90, while the valid countdown
        // 12 is kept.
        QTest::newRow("negative idle time")
            << QByteArray(R"("kiosk_idle_seconds":-4,"kiosk_countdown_seconds":12)") << limits(10, 20, 90, 12, 45) << 1;
        QTest::newRow("text instead of a number")
            << QByteArray(R"("table_quiet_minutes":"soon")") << ShiftLimits{} << 1;
        // The two bands are judged as a pair, so both return to their defaults, 10 and 20, with
        // one error line instead of two.
        QTest::newRow("bands out of order fall back together")
            << QByteArray(R"("kitchen_late_minutes":30,"kitchen_overdue_minutes":25)") << ShiftLimits{} << 1;
        QTest::newRow("equal bands are not in order")
            << QByteArray(R"("kitchen_late_minutes":15,"kitchen_overdue_minutes":15)") << ShiftLimits{} << 1;
        // 1441 is one minute over a day. The two bad values belong to different limits, so each
        // prints its own line.
        QTest::newRow("a day and more") << QByteArray(R"("kitchen_overdue_minutes":1441,"kiosk_countdown_seconds":2)")
                                        << ShiftLimits{} << 2;
    }
    void storedValues()
    {
        QFETCH(QByteArray, stored);
        QFETCH(ShiftLimits, expected);
        QFETCH(int, errorLines);
        QTemporaryDir dir;
        ConsoleCapture console;
        Vantro15Store store(writePreferences(dir, stored));
        const auto &options = ShiftOptions::of(store);
        QVERIFY(options.limits() == expected);
        QCOMPARE(console.count(QStringLiteral("****** options ERROR")), errorLines);
        // of() must hand out the same object for the same store, so that everyone using that store
        // shares one set of limits and one changed signal.
        QCOMPARE(&ShiftOptions::of(store), &options);
    }

    void settersKeepOnlyUsableValues()
    {
        QTemporaryDir dir;
        const QString path = writePreferences(dir, "");
        {
            Vantro15Store store(path);
            auto &options = ShiftOptions::of(store);
            QSignalSpy changed(&options, &ShiftOptions::changed);
            // A refused setter returns false, emits nothing and leaves the limits as they were, as
            // the checks after these five calls confirm.
            QVERIFY(!options.setKitchenBands(20, 10));
            QVERIFY(!options.setKitchenBands(0, 10));
            QVERIFY(!options.setKioskIdle(5, 30));
            QVERIFY(!options.setKioskIdle(90, 0));
            QVERIFY(!options.setTableQuietMinutes(-1));
            QCOMPARE(changed.count(), 0);
            QVERIFY(options.limits() == ShiftLimits{});

            QVERIFY(options.setKitchenBands(7, 12));
            QVERIFY(options.setKioskIdle(120, 20));
            QVERIFY(options.setTableQuietMinutes(60));
            // Setting the value already held succeeds but emits no signal, so four accepted calls
            // give a count of three.
            QVERIFY(options.setTableQuietMinutes(60));
            QCOMPARE(changed.count(), 3);
            // Writes the options out before this store goes and a second one reads the same path.
            store.preferences().sync();
        }
        Vantro15Store restarted(path);
        QVERIFY(ShiftOptions::of(restarted).limits() == limits(7, 12, 120, 20, 60));
    }
};

TABIVO_TEST_MAIN(TestShiftOptions)
#include "tst_shift_options.moc"
