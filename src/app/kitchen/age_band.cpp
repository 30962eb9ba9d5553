#include "age_band.h"

#include "date_helpers.h"
#include "date_time.h"

namespace tabivo::kitchen {

namespace {

constexpr qint64 kMicrosPerMinute = 60'000'000;

} // namespace

AgeBand::~AgeBand()
{
    hold(false);
}

AgeBand::Band AgeBand::bandOf(qint64 elapsedMicros, int lateMinutes, int overdueMinutes)
{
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

void AgeBand::setClock(SecondClock *clock)
{
    if (clock == m_clock)
        return;
    hold(false);
    if (m_clock)
        disconnect(m_clock, nullptr, this, nullptr);
    m_clock = clock;
    if (m_clock)
        connect(m_clock, &SecondClock::nowChanged, this, &AgeBand::update);
    hold(m_active);
    emit clockChanged();
    update();
}

void AgeBand::setFrom(const QDateTime &from)
{
    if (from == m_from && from.timeSpec() == m_from.timeSpec())
        return;
    m_from = from;
    m_fromMicros = (from.isValid() ? DateTime(from) : defaultDateTime()).toMicroSecsSinceEpoch();
    emit fromChanged();
    update();
}

void AgeBand::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    hold(active);
    emit activeChanged();
    update();
}

void AgeBand::setLateMinutes(int minutes)
{
    if (minutes == m_lateMinutes)
        return;
    m_lateMinutes = minutes;
    emit limitsChanged();
    update();
}

void AgeBand::setOverdueMinutes(int minutes)
{
    if (minutes == m_overdueMinutes)
        return;
    m_overdueMinutes = minutes;
    emit limitsChanged();
    update();
}

void AgeBand::hold(bool wanted)
{
    SecondClock::hold(m_clock, m_holding, wanted);
}

void AgeBand::update()
{
    if (!m_active || !m_clock)
        return;
    const Band band = bandOf(m_clock->nowMicros() - m_fromMicros, m_lateMinutes, m_overdueMinutes);
    if (band == m_band)
        return;
    m_band = band;
    emit bandChanged();
}

} // namespace tabivo::kitchen
