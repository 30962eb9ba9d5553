/*
 * Keeps one timer running exactly while someone holds the clock and the time is real; acquire,
 * release and both switches of fake time call updateRunning, which decides that. A new time is
 * stored by setNow first and announced by nowChanged after, so followers read the fresh value.
 */
#include "second_clock.h"

#include "console.h"
#include "date_helpers.h"

namespace tabivo {

SecondClock::SecondClock(QObject *parent) : QObject(parent)
{
    setNow(QDateTime::currentDateTime());
    m_timer.setInterval(1000);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SecondClock::tick);
}

QDateTime SecondClock::currentTime() const
{
    return m_fake ? m_now : QDateTime::currentDateTime();
}

void SecondClock::acquire()
{
    ++m_holders;
    if (m_holders == 1 && !m_fake) {
        // A text shown after a long pause must not read a stale time for up to a second.
        setNow(QDateTime::currentDateTime());
        emit nowChanged();
    }
    updateRunning();
}

void SecondClock::release()
{
    // A count below zero would leave the next acquire at 0 and the timer stopped, so an unmatched
    // release is only logged.
    if (m_holders == 0) {
        printLine(QStringLiteral("SecondClock: release without acquire"));
        return;
    }
    --m_holders;
    updateRunning();
}

void SecondClock::hold(SecondClock *clock, bool &holding, bool wanted)
{
    wanted = wanted && clock;
    if (wanted == holding)
        return;
    // Set before the calls below, because a first acquire emits nowChanged at once and may lead
    // back into the holder.
    holding = wanted;
    // A clock gone meanwhile holds nobody any more.
    if (!clock)
        return;
    if (wanted)
        clock->acquire();
    else
        clock->release();
}

QString SecondClock::elapsedSince(const QDateTime &from, const QDateTime &now) const
{
    return getDifftime(from.isValid() ? DateTime(from) : DateTime(), now);
}

void SecondClock::setFakeTime(const QDateTime &time)
{
    m_fake = true;
    setNow(time);
    updateRunning();
    emit nowChanged();
}

void SecondClock::useRealTime()
{
    m_fake = false;
    setNow(QDateTime::currentDateTime());
    updateRunning();
    emit nowChanged();
}

void SecondClock::advance(int ms)
{
    if (!m_fake)
        return;
    setNow(m_now.addMSecs(ms));
    emit nowChanged();
}

void SecondClock::tick()
{
    // Reads the system time rather than adding a second, so a late timeout leaves no lasting
    // error.
    setNow(QDateTime::currentDateTime());
    emit nowChanged();
}

void SecondClock::setNow(const QDateTime &now)
{
    m_now = now;
    m_nowMicros = now.toMSecsSinceEpoch() * 1000;
}

void SecondClock::updateRunning()
{
    const bool run = m_holders > 0 && !m_fake;
    if (run == m_timer.isActive())
        return;
    if (run)
        m_timer.start();
    else
        m_timer.stop();
    emit runningChanged();
}

} // namespace tabivo
