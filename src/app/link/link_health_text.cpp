/*
 * Pure functions that put a LinkReading into words. durationText() writes the times for the
 * others, and describe() joins the results of ageText() and stateText(). Elapsed times are rounded
 * down, while the wait for a retry is rounded up.
 */
#include "link_health_text.h"

#include <algorithm>

namespace tabivo::link {

using std::chrono::milliseconds;

QString durationText(milliseconds duration)
{
    // A negative duration reads as "0 s", and 59,999 ms still reads as "59 s".
    const qint64 seconds = std::max<qint64>(0, duration.count() / 1000);
    if (seconds < 60)
        return QStringLiteral("%1 s").arg(seconds);
    const qint64 minutes = seconds / 60;
    if (minutes < 60)
        return QStringLiteral("%1 min").arg(minutes);
    // 3,900 s is 65 minutes and reads "1 h 5 min"; 7,200 s leaves no rest and reads "2 h". Hours
    // are the largest unit, so two days read "48 h".
    const qint64 rest = minutes % 60;
    return rest == 0 ? QStringLiteral("%1 h").arg(minutes / 60)
                     : QStringLiteral("%1 h %2 min").arg(minutes / 60).arg(rest);
}

QString ageText(const LinkReading &reading)
{
    if (reading.state == LinkState::Connected)
        return reading.sinceMessage ? QStringLiteral("updated %1 ago").arg(durationText(*reading.sinceMessage))
                                    : QStringLiteral("connected");
    return QStringLiteral("offline for ") + durationText(reading.offlineFor);
}

QString stateText(const LinkReading &reading)
{
    switch (reading.state) {
    case LinkState::Connected: return QStringLiteral("connected");
    case LinkState::Connecting: return QStringLiteral("connecting");
    // Adding 999 before the division rounds up: 1,000 ms gives 1 and 1,001 ms gives 2. A missing
    // or overdue time gives 0.
    case LinkState::Waiting: {
        // A wait of 0.2 s left still reads "1 s": it has not ended yet.
        const qint64 left = reading.retryIn ? (std::max<qint64>(0, reading.retryIn->count()) + 999) / 1000 : 0;
        return left == 0 ? QStringLiteral("retrying now")
                         : QStringLiteral("waiting to retry in %1").arg(durationText(std::chrono::seconds(left)));
    }
    case LinkState::Down: break;
    }
    return QStringLiteral("not connected");
}

QString lastMessageText(const LinkReading &reading)
{
    if (!reading.sinceMessage)
        return QStringLiteral("no message from the server yet");
    return QStringLiteral("last message from the server %1 ago").arg(durationText(*reading.sinceMessage));
}

QString describe(const LinkReading &reading)
{
    // While connected the age stands alone; otherwise both parts show, as in "offline for 2 min ·
    // connecting".
    if (reading.state == LinkState::Connected)
        return ageText(reading);
    return ageText(reading) + QStringLiteral(" · ") + stateText(reading);
}

bool isLongOffline(const LinkReading &reading)
{
    // Exactly 30,000 ms is not yet long; 30,001 ms is.
    return reading.state != LinkState::Connected && reading.offlineFor > kServerTimeout;
}

} // namespace tabivo::link
