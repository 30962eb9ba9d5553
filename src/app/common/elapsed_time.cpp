#include "elapsed_time.h"

#include "date_helpers.h"
#include "date_time.h"

namespace tabivo {

ElapsedTime::~ElapsedTime()
{
    hold(false);
}

void ElapsedTime::setClock(SecondClock *clock)
{
    if (clock == m_clock)
        return;
    hold(false);
    if (m_clock)
        disconnect(m_clock, nullptr, this, nullptr);
    m_clock = clock;
    if (m_clock)
        connect(m_clock, &SecondClock::nowChanged, this, &ElapsedTime::update);
    hold(m_active);
    emit clockChanged();
    update();
}

void ElapsedTime::setFrom(const QDateTime &from)
{
    if (from == m_from && from.timeSpec() == m_from.timeSpec())
        return;
    m_from = from;
    m_fromMicros = (from.isValid() ? DateTime(from) : defaultDateTime()).toMicroSecsSinceEpoch();
    emit fromChanged();
    update();
}

void ElapsedTime::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    hold(active);
    emit activeChanged();
    update();
}

void ElapsedTime::hold(bool wanted)
{
    SecondClock::hold(m_clock, m_holding, wanted);
}

void ElapsedTime::update()
{
    if (!m_active || !m_clock)
        return;
    m_elapsedMicros = m_clock->nowMicros() - m_fromMicros;
    const QString text = difftimeText(m_elapsedMicros);
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

} // namespace tabivo
