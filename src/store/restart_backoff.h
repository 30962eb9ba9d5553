// How long the hub link waits before its next connection attempt. The first restart after a
// connection that stayed up is immediate; every further failure without such a connection in
// between (a failed start, or a connection that closed soon after it came up) doubles the wait
// from 3 s up to 30 s. Each wait is shortened by up to a fifth at random, so the devices of a
// restaurant do not all come back to the POS server in the same instant.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace tabivo {

class RestartBackoff
{
public:
    using Clock = std::chrono::milliseconds;
    static constexpr std::chrono::milliseconds kFirstStep{3000};
    static constexpr std::chrono::milliseconds kLongest{30000};
    // A connection up at least this long counts as a recovery: the next restart is immediate.
    static constexpr std::chrono::milliseconds kStableUptime{10000};

    // `random` gives numbers in [0, 1); by default the process's random generator.
    explicit RestartBackoff(std::function<double()> random = {});

    // The handshake of a connection succeeded at `now`.
    void noteConnected(Clock now) { m_connectedAt = now; }
    // The connection closed at `now`: the wait before starting it again.
    std::chrono::milliseconds afterClose(Clock now);
    // A start failed: the wait before the next one (never immediate).
    std::chrono::milliseconds afterFailedStart();
    // Failures since the last connection that stayed up.
    int failures() const { return m_failures; }

private:
    std::chrono::milliseconds nextStep();

    std::function<double()> m_random;
    std::optional<Clock> m_connectedAt;
    int m_failures = 0;
};

} // namespace tabivo
