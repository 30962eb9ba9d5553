// What a label that follows the shared second clock from a start time has in common: the clock,
// the start (turned into an instant once, when it is set) and whether it is `active`. Only while
// active is the clock held and `update` called, on every tick and on every change of these;
// a subclass works out its own shown value there, from `elapsedMicros`.
#pragma once

#include "second_clock.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

namespace tabivo {

class ClockFollower : public QObject
{
    Q_OBJECT
    Q_PROPERTY(tabivo::SecondClock *clock READ clock WRITE setClock NOTIFY clockChanged)
    // The start (invalid reads as the records' default time, which is long past).
    Q_PROPERTY(QDateTime from READ from WRITE setFrom NOTIFY fromChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    using QObject::QObject;
    ~ClockFollower() override;

    SecondClock *clock() const { return m_clock; }
    void setClock(SecondClock *clock);
    QDateTime from() const { return m_from; }
    void setFrom(const QDateTime &from);
    bool active() const { return m_active; }
    void setActive(bool active);

signals:
    void clockChanged();
    void fromChanged();
    void activeChanged();

protected:
    // Called only while active and with a clock.
    virtual void followClock() = 0;
    // Asks for `followClock` now if it applies (for a subclass whose own settings changed).
    void refresh();
    qint64 elapsedMicros() const { return m_clock->nowMicros() - m_fromMicros; }

private:
    void hold(bool wanted);

    QPointer<SecondClock> m_clock;
    QDateTime m_from;
    qint64 m_fromMicros = 0;
    bool m_active = false;
    bool m_holding = false;
};

} // namespace tabivo
