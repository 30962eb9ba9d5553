/*
 * Every setter stores its value, announces it and then refreshes, so an active subclass works out
 * its value at once instead of waiting for the next tick.
 */
#include "clock_follower.h"

#include "date_helpers.h"
#include "date_time.h"

namespace tabivo {

ClockFollower::~ClockFollower()
{
    hold(false);
}

void ClockFollower::setClock(SecondClock *clock)
{
    if (!SecondClock::switchTo(this, m_clock, clock, m_holding, &ClockFollower::refresh))
        return;
    hold(m_active);
    emit clockChanged();
    refresh();
}

void ClockFollower::setFrom(const QDateTime &from)
{
    // QDateTime equality compares instants, so the same moment given in another time spec gets
    // through only because of the second test.
    if (from == m_from && from.timeSpec() == m_from.timeSpec())
        return;
    m_from = from;
    m_fromMicros = (from.isValid() ? DateTime(from) : defaultDateTime()).toMicroSecsSinceEpoch();
    emit fromChanged();
    refresh();
}

void ClockFollower::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    hold(active);
    emit activeChanged();
    refresh();
}

void ClockFollower::refresh()
{
    if (m_active && m_clock)
        followClock();
}

void ClockFollower::hold(bool wanted)
{
    SecondClock::hold(m_clock, m_holding, wanted);
}

} // namespace tabivo
