/*
 * Converts between QDateTime and a count of wall-clock milliseconds tagged as local or universal.
 * Both public factories and the QDateTime constructor end in `make`, which stores the count;
 * `date()` and `time()` split it again. A time zone comes into play only when a local value is
 * turned into an instant.
 */
#include "date_time.h"

namespace tabivo {
namespace {

constexpr qint64 kMSecsPerDay = 86'400'000;
constexpr qint64 kJulianDayOfEpoch = 2'440'588;

// Rounds down where C++ division truncates toward zero, which times before 1970 need. For -1 ms it
// gives day -1, so `date()` is 1969-12-31 and `time()` is -1 + 86,400,000 = 23:59:59.999.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

DateTime::DateTime(const QDateTime &time, int extraMicroseconds)
{
    if (!time.isValid())
        return;
    if (time.timeSpec() == Qt::LocalTime) {
        *this = make(Kind::Local, time.date(), time.time(), extraMicroseconds);
    } else {
        // Fixed offsets and named zones are converted before the split: 12:00+02:00 is stored as
        // 10:00 universal.
        const QDateTime utc = time.toUTC();
        *this = make(Kind::Utc, utc.date(), utc.time(), extraMicroseconds);
    }
}

DateTime DateTime::fromLocal(QDate date, QTime time, int extraMicroseconds)
{
    return make(Kind::Local, date, time, extraMicroseconds);
}

DateTime DateTime::fromUtc(QDate date, QTime time, int extraMicroseconds)
{
    return make(Kind::Utc, date, time, extraMicroseconds);
}

DateTime DateTime::make(Kind kind, QDate date, QTime time, int extraMicroseconds)
{
    DateTime value;
    if (!date.isValid() || !time.isValid())
        return value;
    value.m_kind = kind;
    value.m_wallMSecs = (date.toJulianDay() - kJulianDayOfEpoch) * kMSecsPerDay + time.msecsSinceStartOfDay();
    // Clamped without a carry: 1000 becomes 999 and the millisecond count stays.
    value.m_extraMicroseconds = qint16(qBound(0, extraMicroseconds, 999));
    return value;
}

QDate DateTime::date() const
{
    return isNull() ? QDate() : QDate::fromJulianDay(floorDiv(m_wallMSecs, kMSecsPerDay) + kJulianDayOfEpoch);
}

QTime DateTime::time() const
{
    if (isNull())
        return QTime();
    return QTime::fromMSecsSinceStartOfDay(int(m_wallMSecs - floorDiv(m_wallMSecs, kMSecsPerDay) * kMSecsPerDay));
}

QDateTime DateTime::toQDateTime() const
{
    switch (m_kind) {
    case Kind::Null: return QDateTime();
    case Kind::Utc: return QDateTime::fromMSecsSinceEpoch(m_wallMSecs, Qt::UTC);
    case Kind::Local: return QDateTime(date(), time(), Qt::LocalTime);
    }
    return QDateTime();
}

qint64 DateTime::toMicroSecsSinceEpoch() const
{
    // A universal count already is the epoch count; a local one needs its zone offset first.
    const qint64 msecs = m_kind == Kind::Utc ? m_wallMSecs : toQDateTime().toMSecsSinceEpoch();
    return msecs * 1000 + m_extraMicroseconds;
}

const DateTime &defaultDateTime()
{
    static const DateTime value = DateTime::fromLocal(QDate(1990, 1, 1), QTime(0, 0));
    return value;
}

} // namespace tabivo
