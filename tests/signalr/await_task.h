// Runs a task to its end in a nested event loop and hands back its result or rethrows its
// exception (QCoro 0.8's waitFor swallows exceptions and never returns). A task that does not
// finish within the bound fails the wait instead of hanging the test.
#pragma once

#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

template<typename T>
T awaitTask(QCoro::Task<T> task, int boundMs = 15000)
{
    constexpr bool isVoid = std::is_void_v<T>;
    QEventLoop loop;
    // A void task has no value to keep; the flag stands in for it.
    std::conditional_t<isVoid, bool, std::optional<T>> result{};
    std::exception_ptr error;
    bool done = false;
    auto runner = [&]() -> QCoro::Task<void> {
        try {
            if constexpr (isVoid)
                co_await task;
            else
                result = co_await task;
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    if (!done) {
        QTimer::singleShot(boundMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (error)
        std::rethrow_exception(error);
    if (!done)
        throw std::runtime_error("the task did not finish in time");
    if constexpr (!isVoid)
        return std::move(*result);
}

// The error text of a task that must fail; fails the wait when it succeeds.
template<typename T>
QString failureOf(QCoro::Task<T> task, int boundMs = 15000)
{
    try {
        awaitTask(std::move(task), boundMs);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral("<no failure>");
}
