// The awaitable end of one outstanding request (an invocation or the handshake). It is settled
// once, with a value or an error text; the waiting coroutine resumes from the event loop, never
// inside the receive path that settled it, so a resumed caller cannot re-enter message dispatch.
#pragma once

#include "hub_error.h"

#include <json_value.h>

#include <QTimer>

#include <coroutine>
#include <optional>

namespace tabivo::signalr {

class PendingCall
{
public:
    bool settled() const { return m_settled; }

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

    bool await_ready() const noexcept { return m_settled && !m_waiter; }
    void await_suspend(std::coroutine_handle<> waiter) noexcept
    {
        m_waiter = waiter;
        if (m_settled)
            resumeLater();
    }
    json::Value await_resume()
    {
        if (m_error)
            throw HubError(*m_error);
        return std::move(m_value);
    }

private:
    void settle()
    {
        m_settled = true;
        if (m_waiter)
            resumeLater();
    }
    void resumeLater()
    {
        QTimer::singleShot(0, [waiter = m_waiter] { waiter.resume(); });
    }

    bool m_settled = false;
    json::Value m_value;
    std::optional<QString> m_error;
    std::coroutine_handle<> m_waiter;
};

} // namespace tabivo::signalr
