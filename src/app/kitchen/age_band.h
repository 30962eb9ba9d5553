// How late a ticket or an entry is: on time, getting late, or late, by the minutes since it was
// opened and the kitchen's two limits. Follows the shared clock in C++: a tick costs a subtraction
// and a comparison, and `bandChanged` is emitted only when the band itself changes, so delegates
// bound to it are not evaluated again every second. While not `active` the band stands still and
// the clock is not held. Exposed to QML as `AgeBand`.
#pragma once

#include "second_clock.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

namespace tabivo::kitchen {

class AgeBand : public QObject
{
    Q_OBJECT
    Q_PROPERTY(tabivo::SecondClock *clock READ clock WRITE setClock NOTIFY clockChanged)
    // The opening time (invalid reads as the records' default time, which is long past).
    Q_PROPERTY(QDateTime from READ from WRITE setFrom NOTIFY fromChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(int lateMinutes READ lateMinutes WRITE setLateMinutes NOTIFY limitsChanged)
    Q_PROPERTY(int overdueMinutes READ overdueMinutes WRITE setOverdueMinutes NOTIFY limitsChanged)
    Q_PROPERTY(Band band READ band NOTIFY bandChanged)
    // "on time", "getting late" or "late": what a cook and a screen reader are told.
    Q_PROPERTY(QString text READ text NOTIFY bandChanged)
public:
    enum Band { OnTime, GettingLate, Late };
    Q_ENUM(Band)

    using QObject::QObject;
    ~AgeBand() override;

    SecondClock *clock() const { return m_clock; }
    void setClock(SecondClock *clock);
    QDateTime from() const { return m_from; }
    void setFrom(const QDateTime &from);
    bool active() const { return m_active; }
    void setActive(bool active);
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
    void clockChanged();
    void fromChanged();
    void activeChanged();
    void limitsChanged();
    void bandChanged();

private:
    void hold(bool wanted);
    void update();

    QPointer<SecondClock> m_clock;
    QDateTime m_from;
    qint64 m_fromMicros = 0;
    bool m_active = false;
    bool m_holding = false;
    int m_lateMinutes = 10;
    int m_overdueMinutes = 20;
    Band m_band = OnTime;
};

} // namespace tabivo::kitchen
