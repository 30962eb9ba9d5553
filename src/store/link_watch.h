// What the hub link tells about its own health, for the screens that show it: connected,
// connecting or down, when its next attempt is due, and when the last message from the POS server
// arrived; and a way to end a wait and connect at once. One per store, made on first use and
// owned by it. Its times are on the hub link's clock, so a test that owns that clock owns these.
// The link notes every change here; only a change of state or of the next attempt is signalled,
// not every message (a screen reads the message time on its own second's tick).
#pragma once

#include <timer_source.h>

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tabivo {

class LinkWatch : public QObject
{
    Q_OBJECT
public:
    using Time = std::chrono::milliseconds;
    enum class Phase { Down, Connecting, Connected };

    // The watch of `store`, made (as its child) when it has none yet.
    static LinkWatch &of(QObject &store);
    explicit LinkWatch(QObject *parent = nullptr);

    Time now() const;
    Phase phase() const { return m_phase; }
    std::optional<Time> lastMessageAt() const { return m_lastMessageAt; }
    // When the next attempt starts by itself; empty when none is scheduled.
    std::optional<Time> retryDueAt() const { return m_retryDueAt; }
    // Since when the link has been watched on this clock: a link that never heard from the server
    // has been down since then.
    Time watchedSince() const { return m_watchedSince; }

    // Ends a wait for the next attempt and connects at once; nothing while connected or connecting.
    Q_INVOKABLE void reconnectNow();

    // ---- the link's side ----
    // Real time unless given; the store gives its hub link's clock.
    void setClock(std::shared_ptr<signalr::TimerSource> clock);
    void notePhase(Phase phase);
    void noteMessage() { m_lastMessageAt = now(); }
    // The next attempt starts by itself after `delay`; empty: none is scheduled.
    void noteRetry(std::optional<Time> delay);
    void setReconnect(std::function<void()> reconnect) { m_reconnect = std::move(reconnect); }

signals:
    void changed();

private:
    std::shared_ptr<signalr::TimerSource> m_clock;
    Phase m_phase = Phase::Down;
    std::optional<Time> m_lastMessageAt;
    std::optional<Time> m_retryDueAt;
    Time m_watchedSince{0};
    std::function<void()> m_reconnect;
};

} // namespace tabivo
