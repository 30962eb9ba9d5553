// The awaitable end of one outstanding request (an invocation or the handshake). It is settled
// once, with a value or an error text; the waiting coroutine resumes from the event loop, never
// inside the receive path that settled it, so a resumed caller cannot re-enter message dispatch.
#pragma once

#include "hub_error.h"

#include <json_value.h>

#include <QTimer>

#include <atomic>
#include <coroutine>
#include <memory>
#include <optional>

namespace tabivo::signalr {

class PendingCall
{
public:
    PendingCall() = default;
    PendingCall(const PendingCall &) = delete;
    PendingCall &operator=(const PendingCall &) = delete;

    bool settled() const { return m_settled; }
    // Coroutines suspended on a call right now, in the whole process: a wait that is never
    // settled leaves its coroutine frame behind, and tests check that none is left.
    static int waitingCount() { return s_waiting.load(); }

    void resolve(json::Value value)
    {
        if (m_settled)
            return;
        m_value = std::move(value);
        settle();
    }
    void fail(const QString &error)
    {
        if (m_settled)
            return;
        m_error = error;
        settle();
    }

    // The awaiter holds the shared state, so copies made by the coroutine machinery still
    // settle the one waiting coroutine.
    struct Awaiter
    {
        std::shared_ptr<PendingCall> call;
        bool await_ready() const noexcept { return call->m_settled; }
        void await_suspend(std::coroutine_handle<> waiter) noexcept
        {
            call->m_waiter = waiter;
            ++s_waiting;
        }
        json::Value await_resume() const
        {
            if (call->m_error)
                throw HubError(*call->m_error);
            return std::move(call->m_value);
        }
    };
    // Takes a reference, so no argument temporary lives inside the co_await expression (GCC 12
    // destroys such temporaries once too often).
    static Awaiter wait(const std::shared_ptr<PendingCall> &call) { return Awaiter{call}; }

private:
    void settle()
    {
        m_settled = true;
        if (m_waiter)
            resumeLater();
    }
    void resumeLater()
    {
        QTimer::singleShot(0, [waiter = std::exchange(m_waiter, nullptr)] {
            --s_waiting;
            waiter.resume();
        });
    }

    bool m_settled = false;
    json::Value m_value;
    std::optional<QString> m_error;
    std::coroutine_handle<> m_waiter;
    inline static std::atomic<int> s_waiting{0};
};

} // namespace tabivo::signalr
