// When this device first saw each table's staff call. The table record says only that a call is
// on, not since when; the table map counts its wait from here. One per store, made on first use
// and owned by it; it follows every table push from then on, whatever screen is shown.
#pragma once

#include "second_clock.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>

class Vantro15Store;

namespace tabivo::tablemap {

class StaffCallSightings : public QObject
{
    Q_OBJECT
public:
    static StaffCallSightings &of(Vantro15Store &store);
    explicit StaffCallSightings(Vantro15Store &store);

    // The times come from `clock` (the shared second clock, fake in tests); without one, the
    // real time.
    void setClock(SecondClock *clock);
    // When the call of `tableId` was first seen; null when it has no call on.
    QDateTime seenAt(qint64 tableId) const { return m_seen.value(tableId); }

signals:
    // A call was seen or is gone.
    void changed();

private:
    void note();

    Vantro15Store &m_store;
    QPointer<SecondClock> m_clock;
    QHash<qint64, QDateTime> m_seen;
};

} // namespace tabivo::tablemap
