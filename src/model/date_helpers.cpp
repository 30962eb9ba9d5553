/*
 * Turns ISO 8601 texts into DateTime values and back, and writes elapsed time as clock text.
 * Reading takes two steps: scanIso moves one scanner through date, time and zone and collects
 * plain numbers in IsoParts, then fromParts checks the calendar and builds the value. A text that
 * fails either step becomes defaultDateTime(), so the caller gets no separate error. Writing
 * treats a null date as that same default.
 */
#include "date_helpers.h"

#include <cstdio>
#include <optional>

namespace tabivo {
namespace {

// The pieces of an ISO 8601 text, read left to right.
struct IsoParts
{
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0, microsecond = 0;
    bool hasZone = false;
    int offsetSeconds = 0;
};

// Keeps a view and a position, so the text must outlive the scanner.
class IsoScanner
{
public:
    explicit IsoScanner(std::string_view text) : m_text(text) {}

    bool atEnd() const { return m_pos == m_text.size(); }
    // The end reads as '\0', which is neither a digit nor an accepted separator, so the scanning
    // methods need no bounds check of their own.
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }
    // A mismatch leaves the position alone, so the caller can try another character.
    bool accept(char c)
    {
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }
    // Exactly `count` decimal digits.
    bool number(int count, int &value)
    {
        value = 0;
        for (int i = 0; i < count; ++i, ++m_pos) {
            const char c = peek();
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
        }
        return true;
    }
    // One to `maxCount` digits, scaled as a fraction of 10^maxCount.
    bool fraction(int maxCount, int &value)
    {
        int count = 0;
        value = 0;
        for (; peek() >= '0' && peek() <= '9'; ++m_pos, ++count) {
            if (count == maxCount)
                return false;
            value = value * 10 + (peek() - '0');
        }
        // Missing digits count as zeros: with maxCount 6, ".5" gives 500000 and ".000123" gives
        // 123. A seventh digit fails, and so does a point without digits.
        for (int i = count; i < maxCount; ++i)
            value *= 10;
        return count > 0;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

bool scanDate(IsoScanner &in, IsoParts &parts)
{
    return in.number(4, parts.year) && in.accept('-') && in.number(2, parts.month) && in.accept('-')
        && in.number(2, parts.day);
}

bool scanTime(IsoScanner &in, IsoParts &parts)
{
    if (!(in.number(2, parts.hour) && in.accept(':') && in.number(2, parts.minute)))
        return false;
    // Seconds are optional, so "12:30" is a complete time; once a second colon is read, two digits
    // must follow.
    if (!in.accept(':'))
        return true;
    if (!in.number(2, parts.second))
        return false;
    return !in.accept('.') || in.fraction(6, parts.microsecond);
}

bool scanZone(IsoScanner &in, IsoParts &parts)
{
    if (in.accept('Z')) {
        parts.hasZone = true;
        return true;
    }
    const char sign = in.peek();
    // No zone is valid too: hasZone stays false and fromParts reads the time as local.
    if (sign != '+' && sign != '-')
        return true;
    in.accept(sign);
    int hours = 0, minutes = 0;
    if (!(in.number(2, hours) && in.accept(':') && in.number(2, minutes)) || hours > 23 || minutes > 59)
        return false;
    parts.hasZone = true;
    // "+05:30" gives 19800 and "-05:30" gives -19800.
    parts.offsetSeconds = (sign == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
    return true;
}

std::optional<IsoParts> scanIso(std::string_view text)
{
    IsoScanner in(text);
    IsoParts parts;
    if (!scanDate(in, parts))
        return std::nullopt;
    // A date alone is accepted and keeps the time at midnight, but a separator must be followed by
    // a time.
    if ((in.accept('T') || in.accept(' ')) && !scanTime(in, parts))
        return std::nullopt;
    // Anything left after the zone makes the whole text unreadable.
    if (!scanZone(in, parts) || !in.atEnd())
        return std::nullopt;
    // The scanner checks only digits, so clock ranges are tested here; month and day are left to
    // QDate in fromParts, which turns February 30 into the default.
    if (parts.hour > 23 || parts.minute > 59 || parts.second > 59)
        return std::nullopt;
    return parts;
}

DateTime fromParts(const IsoParts &parts)
{
    const QDate date(parts.year, parts.month, parts.day);
    if (!date.isValid())
        return defaultDateTime();
    // QTime holds whole milliseconds, so 123456 microseconds are split into 123 here and 456
    // passed separately.
    const QTime time(parts.hour, parts.minute, parts.second, parts.microsecond / 1000);
    const int extraMicroseconds = parts.microsecond % 1000;
    if (!parts.hasZone)
        return DateTime::fromLocal(date, time, extraMicroseconds);
    // The offset is subtracted on the universal clock, where it is plain arithmetic.
    const QDateTime utc = QDateTime(date, time, Qt::UTC).addSecs(-parts.offsetSeconds);
    // An offset can carry a date past year 1 or 9999, which could not be written back readably.
    if (utc.date().year() < 1 || utc.date().year() > 9999)
        return defaultDateTime();
    return DateTime::fromUtc(utc.date(), utc.time(), extraMicroseconds);
}

QString twoDigits(qint64 value)
{
    QString text = QString::number(value);
    if (text.size() < 2)
        text.prepend(QLatin1Char('0'));
    return text;
}

} // namespace

DateTime convertDateTime(std::string_view text)
{
    const auto parts = scanIso(text);
    return parts ? fromParts(*parts) : defaultDateTime();
}

DateTime convertDateTime(const QString &text)
{
    // The longest readable text is 32 characters; longer ones need not be converted at all.
    if (text.size() > 40)
        return defaultDateTime();
    return convertDateTime(std::string_view(text.toLatin1()));
}

QString checkDateTime(const DateTime &date)
{
    const DateTime &value = date.isNull() ? defaultDateTime() : date;
    const QDate day = value.date();
    const QTime clock = value.time();
    char text[48];
    // Years outside 0 to 9999 get a sign and at least six digits, so 10000 is written "+010000".
    const char *yearFormat = day.year() >= 0 && day.year() <= 9999 ? "%04d" : "%+07d";
    int length = std::snprintf(text, sizeof text, yearFormat, day.year());
    length += std::snprintf(text + length, sizeof text - length, "-%02d-%02dT%02d:%02d:%02d.%03d", day.month(),
                            day.day(), clock.hour(), clock.minute(), clock.second(), clock.msec());
    // The three extra digits follow the milliseconds directly: 123 and 456 read ".123456". Without
    // them the fraction stays at three digits.
    if (value.extraMicroseconds() != 0)
        length += std::snprintf(text + length, sizeof text - length, "%03d", value.extraMicroseconds());
    // A local time ends without a zone, which convertDateTime reads back as local.
    if (value.isUtc())
        text[length++] = 'Z';
    return QString::fromLatin1(text, length);
}

QString getDifftime(const DateTime &date, const QDateTime &now)
{
    const DateTime &from = date.isNull() ? defaultDateTime() : date;
    // Both sides are microseconds since the epoch, so a local and a UTC time can be subtracted
    // directly.
    return difftimeText(now.toMSecsSinceEpoch() * 1000 - from.toMicroSecsSinceEpoch());
}

QString difftimeText(qint64 micros)
{
    const qint64 hours = micros / 3'600'000'000LL;
    const qint64 minutes = micros / 60'000'000LL;
    const qint64 seconds = micros / 1'000'000LL;
    return twoDigits(hours % 60) + QLatin1Char(':') + twoDigits(minutes % 60) + QLatin1Char(':')
        + twoDigits(seconds % 60);
}

QString getDifftime(const DateTime &date)
{
    return getDifftime(date, QDateTime::currentDateTime());
}

} // namespace tabivo
