// The text of one elapsed-time label ("00:12:05"), kept up to date from the shared clock in C++.
// The start is turned into an instant once, when it is set; a tick then only subtracts and
// formats, with no time-zone lookup and no script. While not `active` (hidden, or scrolled out of
// sight) the text stands still and the clock is not held; it catches up when active again.
// Exposed to QML as `ElapsedTime`.
#pragma once

#include "second_clock.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

namespace tabivo {

class ElapsedTime : public QObject
{
    Q_OBJECT
    Q_PROPERTY(tabivo::SecondClock *clock READ clock WRITE setClock NOTIFY clockChanged)
    // The start (invalid reads as the records' default time).
    Q_PROPERTY(QDateTime from READ from WRITE setFrom NOTIFY fromChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    // Whole seconds from the start to the clock's time, as of the last update.
    Q_PROPERTY(double seconds READ seconds NOTIFY textChanged)
public:
    using QObject::QObject;
    ~ElapsedTime() override;

    SecondClock *clock() const { return m_clock; }
    void setClock(SecondClock *clock);
    QDateTime from() const { return m_from; }
    void setFrom(const QDateTime &from);
    bool active() const { return m_active; }
    void setActive(bool active);
    QString text() const { return m_text; }
    double seconds() const
    {
        const qint64 wholeSeconds = m_elapsedMicros / 1'000'000;
        return double(wholeSeconds);
    }

signals:
    void clockChanged();
    void fromChanged();
    void activeChanged();
    void textChanged();

private:
    void hold(bool wanted);
    void update();

    QPointer<SecondClock> m_clock;
    QDateTime m_from;
    qint64 m_fromMicros = 0;
    qint64 m_elapsedMicros = 0;
    bool m_active = false;
    bool m_holding = false;
    QString m_text;
};

} // namespace tabivo
