// The outcome of one order send, settled once: by the end of the "sendOrder" invocation or by the
// send's time limit, whichever comes first. The waiting send resumes from the event loop, never
// inside the code that settled it.
#pragma once

#include "order_send.h"

#include <QTimer>

#include <coroutine>
#include <optional>
#include <utility>

namespace tabivo::sending {

class SendRace
{
public:
    // True when this call decided the outcome; false when it had been settled before.
    bool settle(SendOutcome value)
    {
        if (m_outcome)
            return false;
        m_outcome = value;
        if (m_waiter)
            QTimer::singleShot(0, [waiter = std::exchange(m_waiter, nullptr)] { waiter.resume(); });
        return true;
    }

    // Holds a plain pointer: the waiting send keeps the race alive (shared with the invocation).
    struct Awaiter
    {
        SendRace *race;
        bool await_ready() const noexcept { return race->m_outcome.has_value(); }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { race->m_waiter = waiter; }
        SendOutcome await_resume() const { return *race->m_outcome; }
    };
    Awaiter wait() { return Awaiter{this}; }

private:
    std::optional<SendOutcome> m_outcome;
    std::coroutine_handle<> m_waiter;
};

} // namespace tabivo::sending
