/*
 * Turns a watched link into ready-made texts for QML. Changes of the watch and of the active flag
 * lead to update(), which has read() turn the watch's times into durations, builds the texts from
 * them and emits only when one differs. The active flag also decides whether the second clock is
 * held, and m_holding carries that hold between calls.
 */
#include "link_health.h"

namespace tabivo::link {

LinkHealth::~LinkHealth()
{
    // The clock is not owned here, so a hold still open has to end before this object goes.
    hold(false);
}

void LinkHealth::setWatch(LinkWatch *watch)
{
    if (watch == m_watch)
        return;
    // Without this, the old watch would go on calling update() after the switch.
    if (m_watch)
        disconnect(m_watch, nullptr, this, nullptr);
    m_watch = watch;
    if (m_watch)
        connect(m_watch, &LinkWatch::changed, this, &LinkHealth::update);
    emit watchChanged();
    update();
}

void LinkHealth::setClock(SecondClock *clock)
{
    if (!SecondClock::switchTo(this, m_clock, clock, m_holding, &LinkHealth::update))
        return;
    // A clock set while inactive stays unheld until setActive(true).
    hold(m_active);
    emit clockChanged();
}

void LinkHealth::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    hold(active);
    emit activeChanged();
    // On hiding, update() returns at once and the last texts stay.
    update();
}

void LinkHealth::reconnectNow()
{
    if (m_watch)
        m_watch->reconnectNow();
}

LinkReading LinkHealth::read(const LinkWatch &watch)
{
    // One now serves all the durations, so the values of a reading agree with each other.
    const auto now = watch.now();
    LinkReading reading;
    switch (watch.phase()) {
    case LinkWatch::Phase::Connected: reading.state = LinkState::Connected; break;
    case LinkWatch::Phase::Connecting: reading.state = LinkState::Connecting; break;
    case LinkWatch::Phase::Down: reading.state = watch.retryDueAt() ? LinkState::Waiting : LinkState::Down; break;
    }
    if (watch.lastMessageAt())
        reading.sinceMessage = now - *watch.lastMessageAt();
    // With no message yet, the time counts from watchedSince(): watched from 10 s and read at 25 s
    // gives 15 s offline.
    if (reading.state != LinkState::Connected)
        reading.offlineFor = now - watch.lastMessageAt().value_or(watch.watchedSince());
    // Waiting is chosen above only when a retry time exists. An overdue retry gives a negative
    // duration, which stateText() words as "retrying now".
    if (reading.state == LinkState::Waiting)
        reading.retryIn = *watch.retryDueAt() - now;
    return reading;
}

void LinkHealth::hold(bool wanted)
{
    SecondClock::hold(m_clock, m_holding, wanted);
}

void LinkHealth::update()
{
    if (!m_active || !m_watch)
        return;
    m_reading = read(*m_watch);
    const QString age = link::ageText(m_reading);
    const QString state = link::stateText(m_reading);
    const QString last = link::lastMessageText(m_reading);
    const QString description = describe(m_reading);
    const bool longOffline = isLongOffline(m_reading);
    // stateText() words each state differently, so comparing the texts also catches every change
    // behind state(), connected() and canReconnect().
    if (age == m_ageText && state == m_stateText && last == m_lastMessageText && description == m_description
        && longOffline == m_longOffline)
        return;
    // All values are stored before the one signal, so its handlers read a matching set.
    m_ageText = age;
    m_stateText = state;
    m_lastMessageText = last;
    m_description = description;
    m_longOffline = longOffline;
    emit textsChanged();
}

} // namespace tabivo::link
