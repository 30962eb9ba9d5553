/*
 * Supplies the time and one-shot callbacks, either from Qt's clock and event loop or from a clock
 * that moves only in advance(). In both, the caller keeps the returned handle for as long as it
 * wants the callback, since destroying it cancels the timer.
 */
#include "timer_source.h"

#include <QElapsedTimer>
#include <QTimer>

namespace tabivo::signalr {

namespace {

// QTimer::singleShot owns the timer, so a callback may destroy its own handle safely.
class QtTimerHandle : public TimerHandle
{
public:
    QtTimerHandle(std::chrono::milliseconds delay, std::function<void()> callback)
    {
        // Destroying the handle does not stop the Qt timer. It clears the shared flag, which the
        // lambda keeps alive, and the later time-out then returns without calling anything.
        QTimer::singleShot(delay, Qt::PreciseTimer, [live = m_live, callback = std::move(callback)] {
            if (!*live)
                return;
            *live = false;
            callback();
        });
    }
    ~QtTimerHandle() override { *m_live = false; }

private:
    std::shared_ptr<bool> m_live = std::make_shared<bool>(true);
};

} // namespace

std::chrono::milliseconds QtTimerSource::now() const
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return std::chrono::milliseconds(clock.elapsed());
}

std::unique_ptr<TimerHandle> QtTimerSource::schedule(std::chrono::milliseconds delay, std::function<void()> callback)
{
    return std::make_unique<QtTimerHandle>(delay, std::move(callback));
}

std::shared_ptr<TimerSource> QtTimerSource::shared()
{
    static const auto source = std::make_shared<QtTimerSource>();
    return source;
}

class ManualTimerSource::Handle : public TimerHandle
{
public:
    Handle(ManualTimerSource *source, std::shared_ptr<bool> alive,
           decltype(ManualTimerSource::m_timers)::iterator entry)
        : m_source(source), m_alive(std::move(alive)), m_entry(entry)
    {
    }
    ~Handle() override
    {
        // The iterator is valid only while the source lives and the entry has not been taken out
        // by advance().
        if (*m_alive && !m_fired)
            m_source->m_timers.erase(m_entry);
    }
    void markFired() { m_fired = true; }

private:
    ManualTimerSource *m_source;
    std::shared_ptr<bool> m_alive;
    decltype(ManualTimerSource::m_timers)::iterator m_entry;
    bool m_fired = false;
};

ManualTimerSource::ManualTimerSource() : m_alive(std::make_shared<bool>(true)) {}

ManualTimerSource::~ManualTimerSource()
{
    *m_alive = false;
}

std::unique_ptr<TimerHandle> ManualTimerSource::schedule(std::chrono::milliseconds delay,
                                                         std::function<void()> callback)
{
    // The sequence number breaks ties: two timers due at 50 ms get keys (50, 0) and (50, 1) and
    // fire in the order they were scheduled.
    const auto key = std::make_pair(m_now + delay, m_sequence++);
    const auto entry = m_timers.emplace(key, Entry{std::move(callback), nullptr});
    auto handle = std::make_unique<Handle>(this, m_alive, entry);
    entry->second.handle = handle.get();
    return handle;
}

void ManualTimerSource::advance(std::chrono::milliseconds by)
{
    const auto until = m_now + by;
    // The earliest entry is looked up afresh each round, so callbacks may add timers. In
    // advance(100) from 0, a callback at 40 that schedules 30 more sees it fire at 70 in the same
    // call.
    while (!m_timers.empty() && m_timers.begin()->first.first <= until) {
        auto entry = m_timers.begin();
        m_now = entry->first.first;
        auto callback = std::move(entry->second.callback);
        // The entry is marked and erased before the call, because the callback may destroy its own
        // handle.
        entry->second.handle->markFired();
        m_timers.erase(entry);
        callback();
    }
    m_now = until;
}

} // namespace tabivo::signalr
