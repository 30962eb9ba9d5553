// A HubPort that keeps every call the POS logic makes, for tests that check answers and pushes
// without a network.
#pragma once

#include <hub_port.h>

#include <QString>

#include <vector>

struct RecordedCall
{
    QString connection; // empty for a call to every connection
    QString method;
    tabivo::json::Array args;
};

class RecordingHub : public tabivo::posdemo::HubPort
{
public:
    void sendTo(const QString &connectionId, const QString &method, const tabivo::json::Array &args) override
    {
        calls.push_back({connectionId, method, args});
    }
    void sendAll(const QString &method, const tabivo::json::Array &args) override
    {
        calls.push_back({QString(), method, args});
    }
    // Calls of `method`, in order.
    std::vector<RecordedCall> named(const QString &method) const
    {
        std::vector<RecordedCall> found;
        for (const RecordedCall &call : calls) {
            if (call.method == method)
                found.push_back(call);
        }
        return found;
    }

    std::vector<RecordedCall> calls;
};
