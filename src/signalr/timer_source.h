// Where the hub library gets its time from. Keep-alive pings, server and client time-outs,
// handshake and invocation time-outs all ask a TimerSource, so tests can swap in a
// ManualTimerSource and move time forward without sleeping.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tabivo::signalr {

// Cancels its callback when destroyed; a fired timer is simply spent.
class TimerHandle
{
public:
    virtual ~TimerHandle() = default;
};

class TimerSource
{
public:
    virtual ~TimerSource() = default;
    // Monotonic time since an arbitrary origin.
    virtual std::chrono::milliseconds now() const = 0;
    // Runs `callback` once, on the thread's event loop, after `delay`.
    virtual std::unique_ptr<TimerHandle> schedule(std::chrono::milliseconds delay, std::function<void()> callback) = 0;
};

// Real time: a steady clock and single-shot QTimers.
class QtTimerSource : public TimerSource
{
public:
    std::chrono::milliseconds now() const override;
    std::unique_ptr<TimerHandle> schedule(std::chrono::milliseconds delay, std::function<void()> callback) override;
    static std::shared_ptr<TimerSource> shared();
};

// Test time: nothing fires until advance() moves the clock past a timer's due time.
class ManualTimerSource : public TimerSource
{
public:
    ManualTimerSource();
    ~ManualTimerSource() override;

    std::chrono::milliseconds now() const override { return m_now; }
    std::unique_ptr<TimerHandle> schedule(std::chrono::milliseconds delay, std::function<void()> callback) override;
    // Moves the clock forward, firing every timer that falls due, in due order.
    void advance(std::chrono::milliseconds by);
    int pendingCount() const { return int(m_timers.size()); }
    // When the earliest pending timer falls due, if any.
    std::optional<std::chrono::milliseconds> nextDue() const
    {
        if (m_timers.empty())
            return std::nullopt;
        return m_timers.begin()->first.first;
    }

private:
    class Handle;
    struct Entry
    {
        std::function<void()> callback;
        Handle *handle;
    };
    std::chrono::milliseconds m_now{0};
    std::multimap<std::pair<std::chrono::milliseconds, std::uint64_t>, Entry> m_timers;
    std::uint64_t m_sequence = 0;
    std::shared_ptr<bool> m_alive;
};

} // namespace tabivo::signalr
