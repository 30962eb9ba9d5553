/*
 * Runs two self-renewing timers that measure from the last noted send or receive. When one fires
 * early because of newer traffic, it only sleeps for the remainder.
 */
#include "link_timers.h"

namespace tabivo::signalr {

LinkTimers::LinkTimers(TimerSource &timers, std::function<void()> sendPing, std::function<void()> onSilence)
    : m_timers(timers), m_sendPing(std::move(sendPing)), m_onSilence(std::move(onSilence))
{
}

void LinkTimers::startPings(std::chrono::milliseconds interval)
{
    m_interval = interval;
    armPing();
}

void LinkTimers::startWatchdog(std::chrono::milliseconds timeout)
{
    m_timeout = timeout;
    noteReceived();
    armWatchdog();
}

void LinkTimers::stop()
{
    m_ping.reset();
    m_watchdog.reset();
}

void LinkTimers::armPing()
{
    const auto due = m_lastSent + m_interval - m_timers.now();
    m_ping.reset();
    // With a 15000 ms interval and a send noted at 20000, a timer firing at 25000 sends nothing
    // and waits 10000 more. A ping must reach noteSent(), or the next wait clamps to 0.
    m_ping = m_timers.schedule(std::max(due, std::chrono::milliseconds(0)), [this] {
        if (m_timers.now() - m_lastSent >= m_interval)
            m_sendPing(); // notes the send through the owner
        if (m_ping) // a ping that failed may have stopped the link
            armPing();
    });
}

void LinkTimers::armWatchdog()
{
    const auto due = m_lastReceived + m_timeout - m_timers.now();
    m_watchdog = m_timers.schedule(std::max(due, std::chrono::milliseconds(0)), [this] {
        if (m_timers.now() - m_lastReceived >= m_timeout) {
            // Both timers go first, so watchdogRunning() is already false inside m_onSilence().
            m_watchdog.reset();
            m_ping.reset();
            m_onSilence();
            return;
        }
        armWatchdog();
    });
}

} // namespace tabivo::signalr
