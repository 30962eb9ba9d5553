// Reading and writing record date-times, and the elapsed-time text of table and kitchen tiles.
#include "date_helpers.h"
#include "model_test_support.h"

#include <QTest>

using namespace tabivo;

// Checks how date-time text is read by convertDateTime and written by checkDateTime, what stands
// in for unreadable text, and how getDifftime words an elapsed time. Text without a zone stays
// local and is written without a suffix, while a Z or an offset makes the value universal and is
// written with Z. Local expectations depend on the zone that initTestCase pins before the other
// slots run. The slots ending in _data supply the rows.
class TestDates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::pinTimeZone(); }

    void convertThenCheck_data();
    void convertThenCheck();
    void universalInstant_data();
    void universalInstant();
    void unreadableGivesDefault_data();
    void unreadableGivesDefault();
    void checkNullAndForeignZones();
    void difftime_data();
    void difftime();
};

// Each readable form, and the text it is written back as.
void TestDates::convertThenCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("date only") << "2021-03-04"
                               << "2021-03-04T00:00:00.000";
    QTest::newRow("minutes") << "2021-03-04T12:34"
                             << "2021-03-04T12:34:00.000";
    QTest::newRow("seconds") << "2021-03-04T12:34:56"
                             << "2021-03-04T12:34:56.000";
    QTest::newRow("space for T") << "2021-03-04 12:34:56"
                                 << "2021-03-04T12:34:56.000";
    QTest::newRow("one digit") << "2021-03-04T12:34:56.5"
                               << "2021-03-04T12:34:56.500";
    QTest::newRow("millis") << "2021-03-04T12:34:56.789"
                            << "2021-03-04T12:34:56.789";
    // The first three digits are the milliseconds, 123, and the other three, 456, are microseconds
    // that must survive too; six digits are then written instead of three.
    QTest::newRow("micros kept") << "2021-03-04T12:34:56.123456"
                                 << "2021-03-04T12:34:56.123456";
    QTest::newRow("micros below a milli") << "2021-03-04T12:34:56.000001"
                                          << "2021-03-04T12:34:56.000001";
    QTest::newRow("zero micros dropped") << "2021-03-04T12:34:56.120000"
                                         << "2021-03-04T12:34:56.120";
    QTest::newRow("Z stays universal") << "2021-03-04T12:34:56Z"
                                       << "2021-03-04T12:34:56.000Z";
    QTest::newRow("Z on date") << "2021-03-04Z"
                               << "2021-03-04T00:00:00.000Z";
    QTest::newRow("offset to universal") << "2021-03-04T12:34:56+02:00"
                                         << "2021-03-04T10:34:56.000Z";
    // .25 is a fraction, so 250 ms and not 25. Taking off -05:30 adds 5 h 30 min, and 22:00
    // becomes 03:30 of the next day.
    QTest::newRow("negative offset over midnight") << "2021-03-04T22:00:00.25-05:30"
                                                   << "2021-03-05T03:30:00.250Z";
    QTest::newRow("summer local time") << "2021-07-01T12:00:00"
                                       << "2021-07-01T12:00:00.000";
    QTest::newRow("leap day") << "2020-02-29T23:59:59.999"
                              << "2020-02-29T23:59:59.999";
}

void TestDates::convertThenCheck()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    const DateTime date = convertDateTime(text);
    QCOMPARE(checkDateTime(date), written);
    // isUtc must agree with the suffix. The comparison after it shows that the written form reads
    // back to an equal value, so repeated saving does not change a date.
    QCOMPARE(date.isUtc(), written.endsWith(u'Z'));
    QCOMPARE(convertDateTime(written), date);
}

// The instant itself, not just its text: local times follow the pinned zone.
void TestDates::universalInstant_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("msecsSinceEpoch");
    // Noon in this row is 11:00 universal, one hour before the Z row: 1610276400000 against
    // 1610280000000. The row with -01:00 lies an hour after the Z row.
    QTest::newRow("winter local is +01:00") << "2021-01-10T12:00:00" << qint64(1610276400000);
    QTest::newRow("summer local is +02:00") << "2021-07-10T12:00:00" << qint64(1625911200000);
    QTest::newRow("Z") << "2021-01-10T12:00:00Z" << qint64(1610280000000);
    QTest::newRow("offset") << "2021-01-10T12:00:00-01:00" << qint64(1610283600000);
}

void TestDates::universalInstant()
{
    QFETCH(QString, text);
    QFETCH(qint64, msecsSinceEpoch);
    QCOMPARE(convertDateTime(text).toQDateTime().toMSecsSinceEpoch(), msecsSinceEpoch);
}

void TestDates::unreadableGivesDefault_data()
{
    QTest::addColumn<QString>("text");
    // The rows fail for their shape (one-digit month, seven fraction digits, offset without colon,
    // small t or z, outer spaces, digits outside ASCII), for a range (month 13, 29 February in a
    // common year, 24:00, second 60) or for the year: 0001-01-01T00:30 at +01:00 falls back to the
    // day before year 1, and 9999-12-31T23:30 at -01:00 runs on into year 10000.
    for (const char *text : {"",
                             "2021",
                             "2021-3-4",
                             "2021-03-04T",
                             "2021-03-04T12",
                             "2021-03-04T12:34:",
                             "2021-03-04T12:34:56.",
                             "2021-03-04T12:34:56.1234567",
                             "2021-13-01",
                             "2021-02-29",
                             "2021-03-04T24:00",
                             "2021-03-04T12:60",
                             "2021-03-04T12:34:60",
                             "2021-03-04T12:34:56+0200",
                             "2021-03-04T12:34:56+24:00",
                             "2021-03-04t12:34",
                             "2021-03-04T12:34:56z",
                             "2021-03-04T12:34:56 ",
                             " 2021-03-04",
                             "2021-03-04T12:34:56ZZ",
                             "yesterday",
                             "2021-03-04T12:34:56.12x",
                             "２０２１-03-04",
                             "0001-01-01T00:30:00+01:00",
                             "9999-12-31T23:30:00-01:00",
                             "0000-01-01"})
        QTest::newRow(text) << QString::fromUtf8(text);
}

void TestDates::unreadableGivesDefault()
{
    QFETCH(QString, text);
    const DateTime date = convertDateTime(text);
    // The default is midnight in local time, not universal, so it is written without Z. The three
    // checks fix its equality, its instant and its text.
    QCOMPARE(date, defaultDateTime());
    QCOMPARE(date.toQDateTime(), QDateTime(QDate(1990, 1, 1), QTime(0, 0), Qt::LocalTime));
    QCOMPARE(checkDateTime(date), QStringLiteral("1990-01-01T00:00:00.000"));
}

void TestDates::checkNullAndForeignZones()
{
    // A null DateTime is written as the default date rather than as empty text.
    QCOMPARE(checkDateTime(DateTime()), QStringLiteral("1990-01-01T00:00:00.000"));
    // A time with a fixed offset is written as the universal instant, never as a local wall time.
    const QDateTime offset(QDate(2021, 3, 4), QTime(12, 0), Qt::OffsetFromUTC, 3 * 3600);
    QCOMPARE(checkDateTime(offset), QStringLiteral("2021-03-04T09:00:00.000Z"));
}

void TestDates::difftime_data()
{
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00:00";
    QTest::newRow("1h 5m 7s") << qint64((3600 + 300 + 7) * 1000) << "01:05:07";
    QTest::newRow("59m 59s") << qint64((59 * 60 + 59) * 1000) << "00:59:59";
    QTest::newRow("fractions truncate") << qint64(59'999) << "00:00:59";
    // Hours are taken modulo 60 like the minutes and seconds: 75 % 60 = 15.
    QTest::newRow("hours wrap at 60") << qint64(75LL * 3600 * 1000) << "15:00:00";
    QTest::newRow("30s ahead keeps sign") << qint64(-30'000) << "00:00:-30";
    QTest::newRow("5s ahead") << qint64(-5'000) << "00:00:-5";
    // Each part keeps the sign of its remainder: -61 minutes give hour -1, minute -61 % 60 = -1
    // and second 0. The minus sign fills one of the two places, hence no zero before the 1.
    QTest::newRow("61m ahead") << qint64(-61LL * 60 * 1000) << "-1:-1:00";
    // Whole seconds are cut toward zero, so -999 ms becomes 0 and loses its sign.
    QTest::newRow("under a second ahead") << qint64(-999) << "00:00:00";
}

void TestDates::difftime()
{
    QFETCH(qint64, elapsedMs);
    QFETCH(QString, text);
    const QDateTime start(QDate(2021, 3, 4), QTime(12, 0), Qt::LocalTime);
    QCOMPARE(getDifftime(start, start.addMSecs(elapsedMs)), text);
}

QTEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"
