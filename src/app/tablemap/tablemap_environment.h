// What the table map's flows reach outside themselves: the clock of their waits and the refresh
// timer, and the requests they send to the POS server. Tests put a manual clock and a recording
// sender in place of the real ones.
#pragma once

#include <timer_source.h>

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>

class Vantro15Store;

namespace tabivo::tablemap {

// The POS server requests of the table map and the entry flow. Each completes once its request
// has been sent (or has failed to be).
class TableRequests
{
public:
    virtual ~TableRequests() = default;
    virtual QCoro::Task<void> currentTableOrders(Vantro15Store &store, qint64 tableId) = 0;
    virtual QCoro::Task<void> currentOrder(Vantro15Store &store, qint64 orderId) = 0;
    virtual void openTable(Vantro15Store &store, qint64 tableId) = 0;
    virtual void moveTable(Vantro15Store &store, qint64 from, qint64 to) = 0;
    virtual void callStaff(Vantro15Store &store, qint64 tableId, bool on, int callType) = 0;
    virtual void getTables(Vantro15Store &store, bool flag) = 0;
    virtual void banItemGroup(Vantro15Store &store, qint64 tableId, bool ban) = 0;
};

// The store's own requests.
std::shared_ptr<TableRequests> storeRequests();

std::shared_ptr<signalr::TimerSource> flowClock();
std::shared_ptr<TableRequests> flowRequests();
// Null puts the real one back.
void setFlowClock(std::shared_ptr<signalr::TimerSource> clock);
void setFlowRequests(std::shared_ptr<TableRequests> requests);

// `co_await sleepFor(clock, 250ms)`: resumes on the clock's event loop once the time has passed.
struct ClockSleep
{
    std::shared_ptr<signalr::TimerSource> clock;
    std::chrono::milliseconds delay;
    // Shared: the coroutine machinery may copy the awaiter before it suspends.
    std::shared_ptr<signalr::TimerHandle> handle;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        handle = clock->schedule(delay, [waiting] { waiting.resume(); });
    }
    void await_resume() const noexcept {}
};
inline ClockSleep sleepFor(std::chrono::milliseconds delay)
{
    return ClockSleep{flowClock(), delay, nullptr};
}

} // namespace tabivo::tablemap
