// Runs the asynchronous tasks given to one instance strictly one after another, in call order.
// A task starts when the previous one has finished, whether it succeeded or failed; its own
// outcome (value or exception) goes to the caller of `run`.
#pragma once

#include <QCoroTask>

#include <functional>
#include <memory>

namespace tabivo {

class AsyncMutex
{
public:
    template<typename T>
    QCoro::Task<T> run(std::function<QCoro::Task<T>()> task)
    {
        auto previous = m_last;
        auto mine = std::make_shared<Gate>();
        m_last = mine;
        co_await waitFor(previous);
        struct Release { std::shared_ptr<Gate> gate; ~Release() { gate->open(); } } release{mine};
        co_return co_await task();
    }

private:
    // Opens once; waiters resume in the order they started waiting.
    struct Gate
    {
        bool opened = false;
        std::vector<std::function<void()>> waiters;
        void open();
    };
    static QCoro::Task<void> waitFor(std::shared_ptr<Gate> gate);

    std::shared_ptr<Gate> m_last;
};

} // namespace tabivo
