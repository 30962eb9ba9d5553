// Keep-alive and silence watch for one side of a hub link. A ping goes out whenever the
// keep-alive interval has passed since this side last sent anything; the watchdog fires when
// nothing has been received for the time-out. Sends and receives only note the time, so busy
// links do not re-arm timers for every message.
#pragma once

#include "timer_source.h"

#include <chrono>
#include <functional>
#include <memory>

namespace tabivo::signalr {

class LinkTimers
{
public:
    LinkTimers(TimerSource &timers, std::function<void()> sendPing, std::function<void()> onSilence);

    void startPings(std::chrono::milliseconds interval);
    void startWatchdog(std::chrono::milliseconds timeout);
    void stop();
    void noteSent() { m_lastSent = m_timers.now(); }
    void noteReceived() { m_lastReceived = m_timers.now(); }
    bool watchdogRunning() const { return bool(m_watchdog); }

private:
    void armPing();
    void armWatchdog();

    TimerSource &m_timers;
    std::function<void()> m_sendPing;
    std::function<void()> m_onSilence;
    std::chrono::milliseconds m_interval{0};
    std::chrono::milliseconds m_timeout{0};
    std::chrono::milliseconds m_lastSent{0};
    std::chrono::milliseconds m_lastReceived{0};
    std::unique_ptr<TimerHandle> m_ping;
    std::unique_ptr<TimerHandle> m_watchdog;
};

} // namespace tabivo::signalr
