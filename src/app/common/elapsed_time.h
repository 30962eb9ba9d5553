// The text of one elapsed-time label ("00:12:05"), kept up to date from the shared clock in C++.
// The start is turned into an instant once, when it is set; a tick then only subtracts and
// formats, with no time-zone lookup and no script. While not `active` (hidden, or scrolled out of
// sight) the text stands still and the clock is not held; it catches up when active again.
// Exposed to QML as `ElapsedTime`.
#pragma once

#include "clock_follower.h"

namespace tabivo {

class ElapsedTime : public ClockFollower
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    // Whole seconds from the start to the clock's time, as of the last update.
    Q_PROPERTY(double seconds READ seconds NOTIFY textChanged)
public:
    using ClockFollower::ClockFollower;

    QString text() const { return m_text; }
    double seconds() const
    {
        const qint64 wholeSeconds = m_elapsedMicros / 1'000'000;
        return double(wholeSeconds);
    }

signals:
    void textChanged();

protected:
    void followClock() override;

private:
    qint64 m_elapsedMicros = 0;
    QString m_text;
};

} // namespace tabivo
