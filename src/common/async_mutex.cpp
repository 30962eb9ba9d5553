#include "async_mutex.h"

#include <QTimer>

#include <coroutine>

namespace tabivo {

void AsyncMutex::Gate::open()
{
    opened = true;
    auto pending = std::move(waiters);
    waiters.clear();
    // Resume from the event loop, never from inside the finishing task's own frame.
    for (auto &resume : pending)
        QTimer::singleShot(0, std::move(resume));
}

QCoro::Task<void> AsyncMutex::waitFor(std::shared_ptr<Gate> gate)
{
    if (!gate || gate->opened)
        co_return;
    // A plain awaiter with a raw pointer: the gate is kept alive by this frame's parameter, and
    // GCC 12 mishandles awaiter temporaries that own resources.
    struct GateAwaiter
    {
        Gate *gate;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle)
        {
            gate->waiters.push_back([handle] { handle.resume(); });
        }
        void await_resume() const noexcept {}
    };
    co_await GateAwaiter{gate.get()};
}

} // namespace tabivo
