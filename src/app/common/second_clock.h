// The one clock behind every elapsed-time text on screen ("00:12:05" on an order tile, a table's
// open time). It ticks once a second, and only while some text on screen holds it: each text
// calls `acquire()` while shown and `release()` when hidden or gone, so a page without such texts
// costs nothing and a hundred tiles cost one timer. Exposed to QML as the singleton `SecondClock`.
//
// Tests fake the time: `setFakeTime()` stops the real timer until `useRealTime()`, and `advance()`
// moves the fake time on and ticks, so a test can step through seconds without waiting.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace tabivo {

class SecondClock : public QObject
{
    Q_OBJECT
    // The time of the last tick (or of the last acquire, when nothing ticked since).
    Q_PROPERTY(QDateTime now READ now NOTIFY nowChanged)
    // True while the clock ticks: at least one holder, and real time.
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(int holders READ holders NOTIFY runningChanged)
public:
    explicit SecondClock(QObject *parent = nullptr);

    QDateTime now() const { return m_now; }
    // `now` as microseconds since the epoch, worked out once per tick.
    qint64 nowMicros() const { return m_nowMicros; }
    bool running() const { return m_timer.isActive(); }
    int holders() const { return m_holders; }

    // The time right now: the real time, or the fake time in tests. Does not tick.
    Q_INVOKABLE QDateTime currentTime() const;
    Q_INVOKABLE void acquire();
    Q_INVOKABLE void release();
    // For a holder that keeps whether it holds `clock` in `holding`: takes or gives back its one
    // hold as `wanted` says (nothing without a clock, nothing twice).
    static void hold(SecondClock *clock, bool &holding, bool wanted);
    // For such a holder following `current`: gives back its hold, leaves `current`, and follows
    // `next` instead, calling `onTick` on `follower` every tick. The caller takes its hold again
    // as it sees fit. False (and nothing done) when `next` is already `current`.
    template<typename Follower, typename Slot>
    static bool switchTo(Follower *follower, QPointer<SecondClock> &current, SecondClock *next, bool &holding,
                         Slot onTick)
    {
        if (next == current)
            return false;
        hold(current, holding, false);
        if (current)
            QObject::disconnect(current, nullptr, follower, nullptr);
        current = next;
        if (current)
            QObject::connect(current, &SecondClock::nowChanged, follower, onTick);
        return true;
    }
    // The elapsed time from `from` to `now` as "hh:mm:ss" (hours wrap at 60, as elsewhere).
    Q_INVOKABLE QString elapsedSince(const QDateTime &from, const QDateTime &now) const;

    // Fake time for tests: from here on the clock reads `time` and never runs its timer.
    Q_INVOKABLE void setFakeTime(const QDateTime &time);
    // Moves the fake time on by `ms` and ticks; does nothing on real time.
    Q_INVOKABLE void advance(int ms);
    // Back to real time (a test that faked it leaves the clock as it found it).
    Q_INVOKABLE void useRealTime();
    bool isFake() const { return m_fake; }

signals:
    void nowChanged();
    void runningChanged();

private:
    void tick();
    void updateRunning();
    void setNow(const QDateTime &now);

    QTimer m_timer;
    QDateTime m_now;
    qint64 m_nowMicros = 0;
    int m_holders = 0;
    bool m_fake = false;
};

} // namespace tabivo
