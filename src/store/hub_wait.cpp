#include "hub_wait.h"

#include <coroutine>

namespace tabivo {

QCoro::Task<void> waitOn(std::shared_ptr<signalr::TimerSource> timers, std::chrono::milliseconds delay)
{
    // The timer handle lives in this frame, not in the awaiter: GCC 12 mishandles awaiter
    // temporaries that own resources.
    std::unique_ptr<signalr::TimerHandle> timer;
    struct TimerAwaiter
    {
        signalr::TimerSource *timers;
        std::chrono::milliseconds delay;
        std::unique_ptr<signalr::TimerHandle> *slot;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle)
        {
            *slot = timers->schedule(delay, [handle] { handle.resume(); });
        }
        void await_resume() const noexcept {}
    };
    co_await TimerAwaiter{timers.get(), delay, &timer};
}

} // namespace tabivo
