// How late a ticket or an entry is: on time, getting late, or late, by the minutes since it was
// opened and the kitchen's two limits. Follows the shared clock in C++: a tick costs a subtraction
// and a comparison, and `bandChanged` is emitted only when the band itself changes, so delegates
// bound to it are not evaluated again every second. While not `active` the band stands still and
// the clock is not held. Exposed to QML as `AgeBand`.
#pragma once

#include "clock_follower.h"

namespace tabivo::kitchen {

// `from` is the opening time.
class AgeBand : public ClockFollower
{
    Q_OBJECT
    Q_PROPERTY(int lateMinutes READ lateMinutes WRITE setLateMinutes NOTIFY limitsChanged)
    Q_PROPERTY(int overdueMinutes READ overdueMinutes WRITE setOverdueMinutes NOTIFY limitsChanged)
    Q_PROPERTY(Band band READ band NOTIFY bandChanged)
    // "on time", "getting late" or "late": what a cook and a screen reader are told.
    Q_PROPERTY(QString text READ text NOTIFY bandChanged)
public:
    enum Band { OnTime, GettingLate, Late };
    Q_ENUM(Band)

    using ClockFollower::ClockFollower;

    int lateMinutes() const { return m_lateMinutes; }
    void setLateMinutes(int minutes);
    int overdueMinutes() const { return m_overdueMinutes; }
    void setOverdueMinutes(int minutes);
    Band band() const { return m_band; }
    QString text() const { return bandText(m_band); }

    // The band of something opened `elapsedMicros` ago: getting late from `lateMinutes` on,
    // late from `overdueMinutes` on.
    static Band bandOf(qint64 elapsedMicros, int lateMinutes, int overdueMinutes);
    static QString bandText(Band band);

signals:
    void limitsChanged();
    void bandChanged();

protected:
    void followClock() override;

private:
    int m_lateMinutes = 10;
    int m_overdueMinutes = 20;
    Band m_band = OnTime;
};

} // namespace tabivo::kitchen
