/*
 * Compares the elapsed time with the two limits, the overdue one first, so that it wins when both
 * are passed or when it is set below the other.
 */
#include "age_band.h"

namespace tabivo::kitchen {

namespace {

// The 64-bit type keeps the products below from overflowing: 36 minutes in microseconds is already
// too much for a 32-bit int.
constexpr qint64 kMicrosPerMinute = 60'000'000;

} // namespace

AgeBand::Band AgeBand::bandOf(qint64 elapsedMicros, int lateMinutes, int overdueMinutes)
{
    // With limits of 10 and 20 minutes, exactly 600000000 elapsed microseconds is GettingLate and
    // exactly 1200000000 is Late.
    if (elapsedMicros >= overdueMinutes * kMicrosPerMinute)
        return Late;
    if (elapsedMicros >= lateMinutes * kMicrosPerMinute)
        return GettingLate;
    return OnTime;
}

QString AgeBand::bandText(Band band)
{
    switch (band) {
    case OnTime: return QStringLiteral("on time");
    case GettingLate: return QStringLiteral("getting late");
    case Late: return QStringLiteral("late");
    }
    return {};
}

void AgeBand::setLateMinutes(int minutes)
{
    if (minutes == m_lateMinutes)
        return;
    m_lateMinutes = minutes;
    emit limitsChanged();
    refresh();
}

void AgeBand::setOverdueMinutes(int minutes)
{
    if (minutes == m_overdueMinutes)
        return;
    m_overdueMinutes = minutes;
    emit limitsChanged();
    refresh();
}

void AgeBand::followClock()
{
    const Band band = bandOf(elapsedMicros(), m_lateMinutes, m_overdueMinutes);
    if (band == m_band)
        return;
    m_band = band;
    emit bandChanged();
}

} // namespace tabivo::kitchen
