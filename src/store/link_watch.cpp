/*
 * Holds the last known state of the hub link and turns the link's reports into one change signal.
 * The link reports through the note methods, and screens read the values back. A report equal to
 * the stored value is dropped without a signal.
 */
#include "link_watch.h"

namespace tabivo {

LinkWatch &LinkWatch::of(QObject &store)
{
    if (auto *watch = store.findChild<LinkWatch *>(QString(), Qt::FindDirectChildrenOnly))
        return *watch;
    // The store is the parent, so it deletes the watch, and the next call finds it among the
    // store's direct children.
    return *new LinkWatch(&store);
}

LinkWatch::LinkWatch(QObject *parent) : QObject(parent), m_clock(signalr::QtTimerSource::shared())
{
    m_watchedSince = m_clock->now();
}

LinkWatch::Time LinkWatch::now() const
{
    return m_clock->now();
}

void LinkWatch::reconnectNow()
{
    if (m_phase != Phase::Down || !m_reconnect)
        return;
    m_reconnect();
}

void LinkWatch::setClock(std::shared_ptr<signalr::TimerSource> clock)
{
    // Setting the same clock again keeps the times already taken.
    if (!clock || clock == m_clock)
        return;
    // Times taken on the old clock mean nothing on the new one.
    m_clock = std::move(clock);
    m_watchedSince = m_clock->now();
    m_lastMessageAt.reset();
    m_retryDueAt.reset();
    emit changed();
}

void LinkWatch::notePhase(Phase phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    emit changed();
}

void LinkWatch::noteRetry(std::optional<Time> delay)
{
    // The delay becomes a point in time: at 5000 ms a delay of 2000 ms is stored as 7000 ms.
    const std::optional<Time> dueAt = delay ? std::optional<Time>(now() + *delay) : std::nullopt;
    if (dueAt == m_retryDueAt)
        return;
    m_retryDueAt = dueAt;
    emit changed();
}

} // namespace tabivo
