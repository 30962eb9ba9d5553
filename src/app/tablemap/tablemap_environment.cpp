/*
 * Supplies the table map's flows with their clock and their request sender. Each has a slot that
 * is empty by default, and an empty slot means the real one. The real sender passes requests on to
 * the store it is given, some awaited and some left to run by themselves, with exceptions from its
 * coroutines caught and logged.
 */
#include "tablemap_environment.h"

#include "console.h"
#include "vantro15store.h"

namespace tabivo::tablemap {

namespace {

// Failures of a request are the store's to report; the flows go on after their waits.
QCoro::Task<void> sent(QCoro::Task<void> request)
{
    // The wait has to be inside the try block, as a failed task throws when it is awaited.
    try {
        co_await std::move(request);
    } catch (const std::exception &error) {
        printLine(QStringLiteral("****** table request ERROR ") + QString::fromUtf8(error.what()));
    }
}

// Keeps no state of its own: the store comes with each call, so one instance serves all callers.
class StoreRequests final : public TableRequests
{
public:
    QCoro::Task<void> currentTableOrders(Vantro15Store &store, qint64 tableId) override
    {
        auto request = store.getCurrentTableOrders(tableId);
        auto guarded = sent(std::move(request));
        co_await std::move(guarded);
    }
    QCoro::Task<void> currentOrder(Vantro15Store &store, qint64 orderId) override
    {
        auto request = store.getCurrentOrder(orderId);
        auto guarded = sent(std::move(request));
        co_await std::move(guarded);
    }
    // Not waited for: the table pushes that follow show the outcome.
    void openTable(Vantro15Store &store, qint64 tableId) override
    {
        auto request = store.openTable(tableId);
        // QCoro coroutines start at once and run on when their task is dropped, so the request
        // needs no awaiter. The wrapper still logs a failure that nobody waits for.
        sent(std::move(request));
    }
    void moveTable(Vantro15Store &store, qint64 from, qint64 to) override
    {
        auto request = store.moveTable(from, to);
        sent(std::move(request));
    }
    void callStaff(Vantro15Store &store, qint64 tableId, bool on, int callType) override
    {
        store.callStaff(tableId, on, callType);
    }
    void getTables(Vantro15Store &store, bool flag) override
    {
        auto request = store.getTables(flag);
        sent(std::move(request));
    }
    void banItemGroup(Vantro15Store &store, qint64 tableId, bool ban) override { store.banItemGroup(tableId, ban); }
};

std::shared_ptr<signalr::TimerSource> &clockSlot()
{
    // Local statics are built on first use, so the slots do not depend on the initialisation order
    // of other files.
    static std::shared_ptr<signalr::TimerSource> clock;
    return clock;
}

std::shared_ptr<TableRequests> &requestsSlot()
{
    static std::shared_ptr<TableRequests> requests;
    return requests;
}

} // namespace

std::shared_ptr<TableRequests> storeRequests()
{
    static const auto requests = std::make_shared<StoreRequests>();
    return requests;
}

std::shared_ptr<signalr::TimerSource> flowClock()
{
    // Chosen anew on each call: a replaced clock serves later bookings, while those already made
    // stay with the clock they were booked on.
    return clockSlot() ? clockSlot() : signalr::QtTimerSource::shared();
}

std::shared_ptr<TableRequests> flowRequests()
{
    return requestsSlot() ? requestsSlot() : storeRequests();
}

void setFlowClock(std::shared_ptr<signalr::TimerSource> clock)
{
    clockSlot() = std::move(clock);
}

void setFlowRequests(std::shared_ptr<TableRequests> requests)
{
    requestsSlot() = std::move(requests);
}

} // namespace tabivo::tablemap
