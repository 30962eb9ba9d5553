/*
 * Keeps the first-seen time of each table whose staff call is on, recomputed from the full table
 * list at each push. A call that goes off drops out, so a later call on that table starts a new
 * time.
 */
#include "staff_call_sightings.h"

#include "vantro15store.h"

namespace tabivo::tablemap {

StaffCallSightings &StaffCallSightings::of(Vantro15Store &store)
{
    if (auto *sightings = store.findChild<StaffCallSightings *>(QString(), Qt::FindDirectChildrenOnly))
        return *sightings;
    return *new StaffCallSightings(store);
}

StaffCallSightings::StaffCallSightings(Vantro15Store &store) : QObject(&store), m_store(store)
{
    connect(&store, &Vantro15Store::tableMastersChanged, this, &StaffCallSightings::note);
    note();
}

void StaffCallSightings::setClock(SecondClock *clock)
{
    m_clock = clock;
}

void StaffCallSightings::note()
{
    const QDateTime now = m_clock ? m_clock->currentTime() : QDateTime::currentDateTime();
    QHash<qint64, QDateTime> seen;
    for (const TableMaster &table : m_store.tableMasters()) {
        if (!table.mTableMasterID || !table.mCallStaff.value_or(false))
            continue;
        const qint64 id = *table.mTableMasterID;
        // A known call keeps its old time and only a new one gets now, so repeated pushes don't
        // restart the wait.
        seen.insert(id, m_seen.value(id, now));
    }
    if (seen == m_seen)
        return;
    m_seen = std::move(seen);
    emit changed();
}

} // namespace tabivo::tablemap
