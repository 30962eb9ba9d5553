// Invocations waiting for their Completion, each with its optional time-out. A Completion for an
// id that is not here (unknown, or already timed out) is dropped.
#pragma once

#include "pending_call.h"
#include "timer_source.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tabivo::signalr {

class InvocationTable
{
public:
    void add(std::string id, std::shared_ptr<PendingCall> call, std::unique_ptr<TimerHandle> timeout)
    {
        m_pending.emplace(std::move(id), Entry{std::move(call), std::move(timeout)});
    }
    // Removes and returns the call for `id`, or nullptr when none waits.
    std::shared_ptr<PendingCall> take(std::string_view id)
    {
        const auto found = m_pending.find(id);
        if (found == m_pending.end())
            return nullptr;
        auto call = std::move(found->second.call);
        m_pending.erase(found);
        return call;
    }
    void failAll(const QString &error)
    {
        auto pending = std::move(m_pending);
        m_pending.clear();
        for (auto &[id, entry] : pending)
            entry.call->fail(error);
    }
    bool empty() const { return m_pending.empty(); }

private:
    struct Entry
    {
        std::shared_ptr<PendingCall> call;
        std::unique_ptr<TimerHandle> timeout;
    };
    std::map<std::string, Entry, std::less<>> m_pending;
};

} // namespace tabivo::signalr
