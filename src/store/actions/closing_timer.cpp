#include "closing_timer.h"

namespace tabivo::service {

ClosingTimer::ClosingTimer(std::shared_ptr<signalr::TimerSource> timers) : m_timers(std::move(timers)) {}

void ClosingTimer::setTimerSource(std::shared_ptr<signalr::TimerSource> timers)
{
    stop();
    m_timers = std::move(timers);
}

void ClosingTimer::start(std::chrono::milliseconds delay, std::function<void()> onClosing)
{
    stop();
    m_pending = m_timers->schedule(delay, [this, onClosing = std::move(onClosing)] {
        // The handle is spent; dropping it first lets the callback start a new timer.
        auto spent = std::move(m_pending);
        onClosing();
    });
}

void ClosingTimer::stop()
{
    m_pending.reset();
}

} // namespace tabivo::service
