// Runs the asynchronous tasks given to one instance strictly one after another, in call order.
// A task starts when the previous one has finished, whether it succeeded or failed; its own
// outcome (value or exception) goes to the caller of `run`.
#pragma once

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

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
        // Open our gate whatever the task's outcome, then hand that outcome to the caller.
        std::exception_ptr failure;
        if constexpr (std::is_void_v<T>) {
            try {
                co_await task();
            } catch (...) {
                failure = std::current_exception();
            }
            mine->open();
            if (failure)
                std::rethrow_exception(failure);
        } else {
            std::optional<T> result;
            try {
                result = co_await task();
            } catch (...) {
                failure = std::current_exception();
            }
            mine->open();
            if (failure)
                std::rethrow_exception(failure);
            co_return std::move(*result);
        }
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
