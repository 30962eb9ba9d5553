// The words of the connection indicator, its panel and the kitchen's banner, for the link's
// states at the edges that matter: whole seconds, minutes and hours, a wait about to end, and the
// server's time-out that decides the banner.
#include "link_health_text.h"

#include <QTest>

using namespace std::chrono_literals;
using tabivo::link::LinkReading;
using tabivo::link::LinkState;

// QTest keeps the values of its data columns by meta-type, so LinkReading is declared as one for
// the "reading" column. The macro specialises a Qt template and has to stay outside any namespace.
Q_DECLARE_METATYPE(LinkReading)

namespace {

// The four values of a reading are the state, the age of the last message, the time offline and
// the wait before the next try. A connected link is zero time offline and has no wait.
LinkReading connected(std::chrono::milliseconds sinceMessage)
{
    return {LinkState::Connected, sinceMessage, 0ms, std::nullopt};
}
// The message age is given apart from the offline time, because a link that never connected has
// been offline for a while without having had a message.
LinkReading down(std::chrono::milliseconds offlineFor, std::optional<std::chrono::milliseconds> sinceMessage)
{
    return {LinkState::Down, sinceMessage, offlineFor, std::nullopt};
}
// One duration serves as both message age and offline time, so the rows built here describe a link
// whose last message came just as it went down.
LinkReading connecting(std::chrono::milliseconds offlineFor)
{
    return {LinkState::Connecting, offlineFor, offlineFor, std::nullopt};
}
// Of the helpers, this one alone sets a wait; the others leave it empty, which is not the same as
// a wait of zero.
LinkReading waiting(std::chrono::milliseconds offlineFor, std::chrono::milliseconds retryIn)
{
    return {LinkState::Waiting, offlineFor, offlineFor, retryIn};
}

} // namespace

// The readings are built by hand with their durations already measured, so no test has to wait for
// time to pass. QTest runs a test function once for each row of the function with the same name
// and `_data` at its end.
class TestLinkTexts : public QObject
{
    Q_OBJECT
private slots:
    // The rows sit on both sides of each change of unit: 59999 ms is still 59 s, 60000 ms is 1
    // min. What is left over is cut off, not rounded to the nearest unit.
    void durations_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << qint64(0) << "0 s";
        QTest::newRow("under a second") << qint64(999) << "0 s";
        QTest::newRow("seconds round down") << qint64(3999) << "3 s";
        QTest::newRow("last second") << qint64(59999) << "59 s";
        QTest::newRow("a minute") << qint64(60000) << "1 min";
        QTest::newRow("minutes round down") << qint64(179999) << "2 min";
        QTest::newRow("last minute") << qint64(3599999) << "59 min";
        // A full hour leaves the minutes out instead of adding "0 min".
        QTest::newRow("an hour") << qint64(3600000) << "1 h";
        // The sum is 3959000 ms, or 65 minutes and 59 seconds: one hour, five minutes, and the 59
        // seconds are dropped.
        QTest::newRow("hours and minutes") << qint64(3600000 + 5 * 60000 + 59000) << "1 h 5 min";
        QTest::newRow("a clock that went back") << qint64(-5000) << "0 s";
    }
    void durations()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(tabivo::link::durationText(std::chrono::milliseconds(ms)), text);
    }

    // The description is the age and the state joined by " · ", except for a connected link, where
    // it is the age alone. The dot is not ASCII and QTest reads these literals as UTF-8, so the
    // file must stay in that encoding.
    void texts_data()
    {
        QTest::addColumn<LinkReading>("reading");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("lastMessage");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("banner");
        QTest::newRow("connected, fresh") << connected(3200ms) << "updated 3 s ago"
                                          << "connected"
                                          << "last message from the server 3 s ago"
                                          << "updated 3 s ago" << false;
        // A live link that has gone quiet still reads as connected: the age tells the rest.
        QTest::newRow("connected, quiet") << connected(45s) << "updated 45 s ago"
                                          << "connected"
                                          << "last message from the server 45 s ago"
                                          << "updated 45 s ago" << false;
        // Written out because connected() always sets a message age. Without one the age text
        // falls back to the state's word, and the description shows that word once.
        QTest::newRow("connected, no message yet")
            << LinkReading{LinkState::Connected, std::nullopt, 0ms, std::nullopt} << "connected"
            << "connected"
            << "no message from the server yet"
            << "connected" << false;
        QTest::newRow("down, never connected") << down(12s, std::nullopt) << "offline for 12 s"
                                               << "not connected"
                                               << "no message from the server yet"
                                               << "offline for 12 s · not connected" << false;
        QTest::newRow("down, two minutes") << down(2min + 10s, 2min + 10s) << "offline for 2 min"
                                           << "not connected"
                                           << "last message from the server 2 min ago"
                                           << "offline for 2 min · not connected" << true;
        // The banner does not depend on the state Down: 44 s without a link is past the time-out
        // while a new connection is being tried too.
        QTest::newRow("connecting") << connecting(44s) << "offline for 44 s"
                                    << "connecting"
                                    << "last message from the server 44 s ago"
                                    << "offline for 44 s · connecting" << true;
        QTest::newRow("waiting, full wait") << waiting(10s, 24s) << "offline for 10 s"
                                            << "waiting to retry in 24 s"
                                            << "last message from the server 10 s ago"
                                            << "offline for 10 s · waiting to retry in 24 s" << false;
        // A wait with a fraction of a second left has not ended: it reads as the next whole second.
        QTest::newRow("waiting, last fraction") << waiting(10s, 200ms) << "offline for 10 s"
                                                << "waiting to retry in 1 s"
                                                << "last message from the server 10 s ago"
                                                << "offline for 10 s · waiting to retry in 1 s" << false;
        // A wait of exactly zero gets its own words. Waits round up and ages round down, so "0 s"
        // is not shown for a wait.
        QTest::newRow("waiting, due") << waiting(10s, 0ms) << "offline for 10 s"
                                      << "retrying now"
                                      << "last message from the server 10 s ago"
                                      << "offline for 10 s · retrying now" << false;
        // The banner comes only once the link has been down longer than the server's time-out.
        QTest::newRow("down at the time-out") << down(30s, 30s) << "offline for 30 s"
                                              << "not connected"
                                              << "last message from the server 30 s ago"
                                              << "offline for 30 s · not connected" << false;
        // One millisecond more than the row above gives the same "30 s" in the texts but turns the
        // banner on, so the comparison must use the exact duration and be strictly greater.
        QTest::newRow("down past the time-out") << down(30001ms, 30001ms) << "offline for 30 s"
                                                << "not connected"
                                                << "last message from the server 30 s ago"
                                                << "offline for 30 s · not connected" << true;
    }
    // A failed QCOMPARE leaves the function, so for a failing row the texts after the first wrong
    // one are not checked.
    void texts()
    {
        QFETCH(LinkReading, reading);
        QFETCH(QString, age);
        QFETCH(QString, state);
        QFETCH(QString, lastMessage);
        QFETCH(QString, description);
        QFETCH(bool, banner);
        QCOMPARE(tabivo::link::ageText(reading), age);
        QCOMPARE(tabivo::link::stateText(reading), state);
        QCOMPARE(tabivo::link::lastMessageText(reading), lastMessage);
        QCOMPARE(tabivo::link::describe(reading), description);
        QCOMPARE(tabivo::link::isLongOffline(reading), banner);
    }
};

QTEST_GUILESS_MAIN(TestLinkTexts)
#include "tst_link_texts.moc"
