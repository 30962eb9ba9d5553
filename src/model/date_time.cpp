#include "date_time.h"

namespace tabivo {

DateTime::DateTime(const QDateTime &time, int extraMicroseconds)
    : m_time(time), m_extraMicroseconds(time.isValid() ? qBound(0, extraMicroseconds, 999) : 0)
{
}

qint64 DateTime::toMicroSecsSinceEpoch() const
{
    return m_time.toMSecsSinceEpoch() * 1000 + m_extraMicroseconds;
}

bool operator==(const DateTime &a, const DateTime &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.m_time == b.m_time && a.m_time.timeSpec() == b.m_time.timeSpec()
        && a.m_extraMicroseconds == b.m_extraMicroseconds;
}

const DateTime &defaultDateTime()
{
    static const DateTime value(QDateTime(QDate(1990, 1, 1), QTime(0, 0), Qt::LocalTime));
    return value;
}

} // namespace tabivo
