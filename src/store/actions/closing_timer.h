// The kitchen's closing timer after a last-order announcement. There is only ever one: a new
// announcement replaces the running timer, and a withdrawal stops it, so a withdrawn last order
// never closes the kitchen later. Time comes from a TimerSource, so tests need not wait.
#pragma once

#include "timer_source.h"

#include <chrono>
#include <functional>
#include <memory>

namespace tabivo::service {

class ClosingTimer
{
public:
    explicit ClosingTimer(std::shared_ptr<signalr::TimerSource> timers = signalr::QtTimerSource::shared());

    void setTimerSource(std::shared_ptr<signalr::TimerSource> timers);
    // Starts the timer, stopping one that is still running.
    void start(std::chrono::milliseconds delay, std::function<void()> onClosing);
    void stop();
    bool isRunning() const { return m_pending != nullptr; }

private:
    std::shared_ptr<signalr::TimerSource> m_timers;
    std::unique_ptr<signalr::TimerHandle> m_pending;
};

} // namespace tabivo::service
