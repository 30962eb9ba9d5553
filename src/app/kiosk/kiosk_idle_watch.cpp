/*
 * Driven by the clock's ticks: update compares the time since the last touch with the idle limit,
 * then the time since the question with the countdown, and when that runs out clears the cart
 * through the store. restart is the one way back to the beginning, used by touches, by a new clock
 * and by inputs that start or stop the count. Those inputs all go through setInput, which also
 * takes or gives back the hold on the clock.
 */
#include "kiosk_idle_watch.h"

#include "vantro15store.h"

#include <QEvent>

namespace tabivo::kiosk {

KioskIdleWatch::~KioskIdleWatch()
{
    hold(false);
    if (m_window)
        m_window->removeEventFilter(this);
}

void KioskIdleWatch::setClock(SecondClock *clock)
{
    if (!SecondClock::switchTo(this, m_clock, clock, m_holding, &KioskIdleWatch::update))
        return;
    emit clockChanged();
    restart();
    hold(counting());
}

void KioskIdleWatch::setWindow(QWindow *window)
{
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
    emit windowChanged();
}

QObject *KioskIdleWatch::store() const
{
    return m_store.data();
}

void KioskIdleWatch::setStore(QObject *store)
{
    auto *typed = qobject_cast<Vantro15Store *>(store);
    if (typed == m_store)
        return;
    m_store = typed;
    emit storeChanged();
}

// Each input keeps the count while it may run on; one that stops it drops the question, and the
// count starts afresh when it may run again.
template<typename T>
void KioskIdleWatch::setInput(T &member, T value)
{
    if (member == value)
        return;
    const bool wasCounting = counting();
    member = value;
    // Going from 2 cart lines to 3 leaves counting() true and the count running; going from 2 to 0
    // makes it false, which drops the question and gives the clock back.
    if (counting() != wasCounting) {
        // restart comes before hold: taking the clock's first hold emits nowChanged at once, and
        // update would otherwise measure the idle time from an old touch.
        restart();
        hold(counting());
    }
    emit inputsChanged();
}

void KioskIdleWatch::setActive(bool active)
{
    setInput(m_active, active);
}

void KioskIdleWatch::setCartLines(int lines)
{
    setInput(m_cartLines, lines);
}

void KioskIdleWatch::setSending(bool sending)
{
    setInput(m_sending, sending);
}

void KioskIdleWatch::setInDoubt(bool inDoubt)
{
    setInput(m_inDoubt, inDoubt);
}

void KioskIdleWatch::setIdleSeconds(int seconds)
{
    if (seconds == m_idleSeconds || seconds <= 0)
        return;
    m_idleSeconds = seconds;
    emit inputsChanged();
    update();
}

void KioskIdleWatch::setCountdownSeconds(int seconds)
{
    if (seconds == m_countdownSeconds || seconds <= 0)
        return;
    m_countdownSeconds = seconds;
    emit inputsChanged();
    update();
}

bool KioskIdleWatch::counting() const
{
    return m_active && m_cartLines > 0 && !m_sending && !m_inDoubt;
}

void KioskIdleWatch::touch()
{
    restart();
}

bool KioskIdleWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::KeyPress:
    case QEvent::Wheel: touch(); break;
    default: break;
    }
    // The base class returns false, so the event still reaches the window after it has counted as
    // a touch.
    return QObject::eventFilter(watched, event);
}

QDateTime KioskIdleWatch::currentTime() const
{
    return m_clock ? m_clock->currentTime() : QDateTime::currentDateTime();
}

void KioskIdleWatch::restart()
{
    m_lastTouch = currentTime();
    setAsking(false);
}

void KioskIdleWatch::setAsking(bool asking)
{
    if (asking == m_asking)
        return;
    m_asking = asking;
    if (asking)
        m_askedAt = currentTime();
    setRemaining(asking ? m_countdownSeconds : 0);
    emit askingChanged();
}

void KioskIdleWatch::setRemaining(int remaining)
{
    if (remaining == m_remaining)
        return;
    m_remaining = remaining;
    emit remainingChanged();
}

void KioskIdleWatch::hold(bool wanted)
{
    SecondClock::hold(m_clock, m_holding, wanted);
}

void KioskIdleWatch::update()
{
    if (!counting())
        return;
    const QDateTime now = currentTime();
    if (!m_asking) {
        if (m_lastTouch.msecsTo(now) < qint64(m_idleSeconds) * 1000)
            return;
        setAsking(true);
    }
    const qint64 leftMs = qint64(m_countdownSeconds) * 1000 - m_askedAt.msecsTo(now);
    if (leftMs > 0) {
        // Rounds up, so 28001 ms left reads 29, and the display stays at 1 until no time is left.
        setRemaining(int((leftMs + 999) / 1000));
        return;
    }
    // The fresh count starts before the cart is emptied, so code that reacts to resetDue finds
    // asking already false and remaining at 0.
    restart();
    startOver();
    emit resetDue();
}

void KioskIdleWatch::startOver()
{
    if (!m_store)
        return;
    // Forgotten by the cart journal as well: a restart brings none of these lines back.
    m_store->discardCart();
    const auto &groups = m_store->menuGroups();
    if (!groups.isEmpty() && groups.first().mMenuGroupID)
        m_store->selectMenuGroup(*groups.first().mMenuGroupID);
}

} // namespace tabivo::kiosk
