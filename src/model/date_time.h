// The date-time of a POS record: a QDateTime plus the microseconds below its millisecond, so a
// time that arrives with six fraction digits is written back with all six. Local times and
// universal times stay apart (a universal time is written with "Z").
#pragma once

#include <QDateTime>

namespace tabivo {

class DateTime
{
public:
    DateTime() = default;
    // Implicit: any QDateTime is a date-time with no sub-millisecond part.
    DateTime(const QDateTime &time, int extraMicroseconds = 0);

    bool isNull() const { return !m_time.isValid(); }
    bool isUtc() const { return m_time.timeSpec() == Qt::UTC; }
    const QDateTime &toQDateTime() const { return m_time; }
    operator const QDateTime &() const { return m_time; }
    // Microseconds past the QDateTime's millisecond, 0 to 999.
    int extraMicroseconds() const { return m_extraMicroseconds; }
    qint64 toMicroSecsSinceEpoch() const;

    // Same instant, same kind of time (local or universal), same microseconds.
    friend bool operator==(const DateTime &a, const DateTime &b);

private:
    QDateTime m_time;
    int m_extraMicroseconds = 0;
};

// 1 January 1990, 00:00 local time: what a missing or unreadable date-time reads as.
const DateTime &defaultDateTime();

} // namespace tabivo
