// The date-time of a POS record: a wall-clock time, either local or universal, with microseconds.
// Local times are kept as the wall-clock time they were read as, so reading and writing them
// needs no time-zone lookup (the costly part of a push with thousands of dates) and a text is
// written back exactly as read; the instant is worked out only when a QDateTime is asked for.
#pragma once

#include <QDateTime>

namespace tabivo {

class DateTime
{
public:
    DateTime() = default;
    // Implicit: a QDateTime in local time stays local; any other becomes universal time.
    DateTime(const QDateTime &time, int extraMicroseconds = 0);
    static DateTime fromLocal(QDate date, QTime time, int extraMicroseconds = 0);
    static DateTime fromUtc(QDate date, QTime time, int extraMicroseconds = 0);

    bool isNull() const { return m_kind == Kind::Null; }
    bool isUtc() const { return m_kind == Kind::Utc; }
    // Wall-clock date and time of its own clock (local or universal).
    QDate date() const;
    QTime time() const;
    // Microseconds past the millisecond, 0 to 999 (QDateTime stops at milliseconds).
    int extraMicroseconds() const { return m_extraMicroseconds; }

    QDateTime toQDateTime() const;
    operator QDateTime() const { return toQDateTime(); }
    qint64 toMicroSecsSinceEpoch() const;

    // Same clock (local or universal), same wall-clock time, same microseconds.
    friend bool operator==(const DateTime &a, const DateTime &b) = default;

private:
    enum class Kind : quint8 { Null, Local, Utc };
    static DateTime make(Kind kind, QDate date, QTime time, int extraMicroseconds);

    qint64 m_wallMSecs = 0; // milliseconds from 1970-01-01 00:00 of the same clock
    qint16 m_extraMicroseconds = 0;
    Kind m_kind = Kind::Null;
};

// 1 January 1990, 00:00 local time: what a missing or unreadable date-time reads as.
const DateTime &defaultDateTime();

} // namespace tabivo
