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

namespace {
struct GateAwaiter
{
    bool ready;
    std::function<void(std::function<void()>)> enqueue;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<> handle) { enqueue([handle] { handle.resume(); }); }
    void await_resume() const noexcept {}
};
} // namespace

QCoro::Task<void> AsyncMutex::waitFor(std::shared_ptr<Gate> gate)
{
    if (!gate || gate->opened)
        co_return;
    co_await GateAwaiter{false, [gate](std::function<void()> resume) {
                             gate->waiters.push_back(std::move(resume));
                         }};
}

} // namespace tabivo
