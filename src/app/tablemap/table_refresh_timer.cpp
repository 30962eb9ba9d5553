/*
 * Books one round at a time on the flow clock and books the next from inside each firing, so the
 * handle in `m_pending` is both the booking and the running state. A round looks for calls in the
 * shown group first, announces them through the services and the signal, and only then ticks the
 * store.
 */
#include "table_refresh_timer.h"

#include "console.h"
#include "screen_services.h"
#include "tablemap_environment.h"
#include "vantro15store.h"

using namespace std::chrono_literals;

namespace tabivo::tablemap {

TableRefreshTimer::TableRefreshTimer(QObject *parent) : QObject(parent) {}

TableRefreshTimer::~TableRefreshTimer() = default;

QObject *TableRefreshTimer::store() const
{
    return m_store.data();
}

void TableRefreshTimer::setStore(QObject *store)
{
    auto *typed = qobject_cast<Vantro15Store *>(store);
    if (typed == m_store)
        return;
    m_store = typed;
    emit storeChanged();
}

void TableRefreshTimer::setServices(QObject *services)
{
    if (services == m_services)
        return;
    m_services = services;
    emit servicesChanged();
}

void TableRefreshTimer::start()
{
    if (running())
        return;
    schedule();
    emit runningChanged();
}

void TableRefreshTimer::stop()
{
    if (!running())
        return;
    m_pending.reset();
    emit runningChanged();
}

void TableRefreshTimer::schedule()
{
    m_pending = flowClock()->schedule(10s, [this] { fire(); });
}

void TableRefreshTimer::fire()
{
    // The next round is booked first: a stop() from a handler below then cancels it.
    schedule();
    // Rounds go on without a store, so one set later is picked up by the next round.
    if (!m_store)
        return;
    if (groupCalls()) {
        printLine(QStringLiteral("enter Timer"));
        if (auto *services = qobject_cast<ScreenServices *>(m_services.data())) {
            services->vibrate();
            services->playCallStaffSound();
        }
        emit callsAnnounced();
    }
    m_store->tick();
}

bool TableRefreshTimer::groupCalls() const
{
    const std::optional<qint64> group = m_store->selectTableGroupId();
    // With no group chosen no table matches, and an unset flag counts as no call.
    for (const TableMaster &table : m_store->tableMasters())
        if (group && table.mTableGroupID == group
            && (table.mCallStaff.value_or(false) || table.mRequestBill.value_or(false)))
            return true;
    return false;
}

} // namespace tabivo::tablemap
