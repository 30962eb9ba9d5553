// Ends every wait of one multi-step operation at once: the start of a hub connection (negotiate,
// transport open, handshake) hands each of its waits to one signal, and whoever gives up on the
// start (a stop, a time limit, the connection's deletion) cancels it. The waits fail with the
// reason, so every suspended coroutine of the start wakes, unwinds and frees its frame.
#pragma once

#include "hub_error.h"
#include "pending_call.h"

#include <QString>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace tabivo::signalr {

class CancelSignal
{
public:
    bool cancelled() const { return m_reason.has_value(); }

    void cancel(const QString &reason)
    {
        if (m_reason)
            return;
        m_reason = reason;
        const auto calls = std::exchange(m_calls, {});
        for (const auto &watched : calls)
            if (const auto call = watched.lock())
                call->fail(reason);
    }

    // Fails `call` when the signal is cancelled, at once if it already is.
    void watch(const std::shared_ptr<PendingCall> &call)
    {
        if (m_reason) {
            call->fail(*m_reason);
            return;
        }
        std::erase_if(m_calls, [](const std::weak_ptr<PendingCall> &watched) { return watched.expired(); });
        m_calls.push_back(call);
    }

    void throwIfCancelled() const
    {
        if (m_reason)
            throw HubError(*m_reason);
    }

private:
    std::optional<QString> m_reason;
    std::vector<std::weak_ptr<PendingCall>> m_calls;
};

using CancelToken = std::shared_ptr<CancelSignal>;

} // namespace tabivo::signalr
