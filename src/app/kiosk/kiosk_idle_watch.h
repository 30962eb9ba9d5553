// A kiosk left alone with unsent lines in its cart. After `idleSeconds` without a touch it asks
// whether the guest is still ordering (`asking`) and counts `remaining` down from
// `countdownSeconds`; a touch, or `keep()`, ends the question and starts the count again. At zero
// it says `resetDue`: the page then drops the unsent lines and goes back to the first menu group.
//
// It waits while nothing could be lost by waiting or something must not be disturbed: an empty
// cart, a send under way (`sending`), lines whose outcome is unknown or being checked (`inDoubt`),
// or while not `active`. Each of those ends with a fresh count.
//
// Every press or key anywhere in `window` (the page, its dialogs, this question) counts as a
// touch. Time comes from the shared second clock, held only while counting.
#pragma once

#include "second_clock.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QWindow>

class Vantro15Store;

namespace tabivo::kiosk {

class KioskIdleWatch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(tabivo::SecondClock *clock READ clock WRITE setClock NOTIFY clockChanged)
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(QObject *store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY inputsChanged)
    Q_PROPERTY(int cartLines READ cartLines WRITE setCartLines NOTIFY inputsChanged)
    Q_PROPERTY(bool sending READ sending WRITE setSending NOTIFY inputsChanged)
    Q_PROPERTY(bool inDoubt READ inDoubt WRITE setInDoubt NOTIFY inputsChanged)
    Q_PROPERTY(int idleSeconds READ idleSeconds WRITE setIdleSeconds NOTIFY inputsChanged)
    Q_PROPERTY(int countdownSeconds READ countdownSeconds WRITE setCountdownSeconds NOTIFY inputsChanged)
    Q_PROPERTY(bool asking READ asking NOTIFY askingChanged)
    // Whole seconds left of the countdown while asking.
    Q_PROPERTY(int remaining READ remaining NOTIFY remainingChanged)
public:
    using QObject::QObject;
    ~KioskIdleWatch() override;

    SecondClock *clock() const { return m_clock; }
    void setClock(SecondClock *clock);
    QWindow *window() const { return m_window; }
    void setWindow(QWindow *window);
    QObject *store() const;
    void setStore(QObject *store);
    bool active() const { return m_active; }
    void setActive(bool active);
    int cartLines() const { return m_cartLines; }
    void setCartLines(int lines);
    bool sending() const { return m_sending; }
    void setSending(bool sending);
    bool inDoubt() const { return m_inDoubt; }
    void setInDoubt(bool inDoubt);
    int idleSeconds() const { return m_idleSeconds; }
    void setIdleSeconds(int seconds);
    int countdownSeconds() const { return m_countdownSeconds; }
    void setCountdownSeconds(int seconds);
    bool asking() const { return m_asking; }
    int remaining() const { return m_remaining; }

    // The guest is there: the question (if any) ends and the count starts again.
    Q_INVOKABLE void touch();
    // The question's large button.
    Q_INVOKABLE void keep() { touch(); }

    // The count may run now: a cart with lines, nothing sending or in doubt, active.
    bool counting() const;

signals:
    void clockChanged();
    void windowChanged();
    void storeChanged();
    void inputsChanged();
    void askingChanged();
    void remainingChanged();
    // The countdown ran out with nobody there; the cart is empty by now.
    void resetDue();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDateTime currentTime() const;
    template<typename T>
    void setInput(T &member, T value);
    void restart();
    void setAsking(bool asking);
    void setRemaining(int remaining);
    void hold(bool wanted);
    void update();
    void startOver();

    QPointer<SecondClock> m_clock;
    QPointer<QWindow> m_window;
    QPointer<Vantro15Store> m_store;
    bool m_active = false;
    int m_cartLines = 0;
    bool m_sending = false;
    bool m_inDoubt = false;
    int m_idleSeconds = 90;
    int m_countdownSeconds = 30;
    bool m_asking = false;
    int m_remaining = 0;
    bool m_holding = false;
    QDateTime m_lastTouch;
    QDateTime m_askedAt;
};

} // namespace tabivo::kiosk
