// Reference data loading: staff, table groups, tables and the single-table push.
#include "console.h"
#include "provisioning.h"
#include "record_lists.h"
#include "store_action.h"

using tabivo::printLine;
using tabivo::records::readAll;

namespace {

// The take-away group is made here on the device, and this id is the mark by which isTakeAway
// finds it again in the list.
constexpr qint64 kTakeAwayGroupId = -100;

tabivo::TableGroup takeAwayGroup()
{
    tabivo::TableGroup group;
    group.mTableGroupID = kTakeAwayGroupId;
    group.mName = QStringLiteral("TakeAway");
    return group;
}

bool isTakeAway(const tabivo::TableGroup &group)
{
    return group.mTableGroupID == kTakeAwayGroupId;
}

} // namespace

void Vantro15Store::listen_getEmployee(const tabivo::json::DomArray &args)
{
    const QString handler = QStringLiteral("listen_getEmployee");
    const auto staff = tabivo::records::readSkipping<tabivo::Employee>(args, handler);
    // With no staff list to use, the handler leaves the present one in place and prints no done
    // line.
    if (!staff)
        return;
    StoreAction action(*this);
    assign(m_employeeList, *staff, &Vantro15Store::employeeListChanged);
    printLine(handler + QStringLiteral("........done"));
}

void Vantro15Store::listen_getTableGroup(const tabivo::json::DomArray &args)
{
    parcingTableGroup(args);
}

void Vantro15Store::parcingTableGroup(const tabivo::json::DomArray &args)
{
    const QList<tabivo::TableGroup> groups = readAll<tabivo::TableGroup>(args);
    StoreAction action(*this);
    // An empty answer keeps the groups and the selection already in the store; bindTakeAway still
    // runs, so the take-away switch is applied either way.
    if (!groups.isEmpty()) {
        assign(m_tableGroups, groups, &Vantro15Store::tableGroupsChanged);
        // Every non-empty load moves the selection back to the first group. This comes before
        // bindTakeAway, so the group appended there is not what gets selected.
        assign(m_selectTableGroupId, groups.first().mTableGroupID, &Vantro15Store::selectTableGroupIdChanged);
    }
    // The assignment above replaced the whole list, including a take-away group added earlier, so
    // it has to be put back.
    bindTakeAway();
    printLine(QStringLiteral("listen_getTableGroup........done"));
}

void Vantro15Store::bindTakeAway()
{
    StoreAction action(*this);
    // The edit is made on a copy, so the store's own list changes only through assign, which is
    // given the signal to go with it.
    QList<tabivo::TableGroup> groups = m_tableGroups;
    if (m_useTakeAway) {
        // The check lets this run after each load without duplicates: groups 1, 2 become 1, 2,
        // -100, and a second call leaves them so.
        if (std::none_of(groups.cbegin(), groups.cend(), isTakeAway))
            groups.append(takeAwayGroup());
    } else {
        groups.removeIf(isTakeAway);
    }
    assign(m_tableGroups, groups, &Vantro15Store::tableGroupsChanged);
}

void Vantro15Store::listen_getTables(const tabivo::json::DomArray &args)
{
    parcingTables(args);
}

void Vantro15Store::parcingTables(const tabivo::json::DomArray &args)
{
    const QString handler = QStringLiteral("listen_getTables");
    const auto tables = tabivo::records::readUntilFailure<tabivo::TableMaster>(args, handler);
    if (!tables)
        return;
    StoreAction action(*this);
    // The new tables must be in the store before the name lookup below, which searches
    // m_tableMasters. That lookup runs for every app type; only the kiosk goes on to use its
    // result.
    assign(m_tableMasters, *tables, &Vantro15Store::tableMastersChanged);
    // A fixed table named on the command line becomes an id now that the names are known.
    if (const auto match = tabivo::provisioning::resolveWaitingTable(m_preferences, m_tableMasters);
        match && m_appType == tabivo::App_type::kiosk) {
        // A match may carry no id. With id 12 both fields become 12; without one the kiosk table
        // becomes -1 while the selected table becomes empty.
        assign(m_kioskTable, match->id.value_or(-1), &Vantro15Store::kioskTableChanged);
        assign(m_selectTableId, match->id, &Vantro15Store::selectTableIdChanged);
    }
    // The kiosk's group filters follow the table states, so the groups are asked for again.
    getMenuGroup();
    if (m_appType == tabivo::App_type::kitchenView)
        getCurrentOrders(false);
    printLine(handler + QStringLiteral("........done"));
}

void Vantro15Store::listen_updateTable(const tabivo::json::DomArray &args)
{
    // The pushed record only decides what happens next. It is not merged into m_tableMasters; the
    // list changes when the answer to getTables arrives.
    const tabivo::TableMaster table = tabivo::TableMaster::fromJson(tabivo::records::objectArgument(args));
    if (table.mExclusiveLock) {
        // A device is serving the table; its own pushes follow.
        printLine(QStringLiteral("enter order table"));
        return;
    }
    printLine(table.mStatus == 1 ? QStringLiteral("Vantro open this table or finish order")
                                 : QStringLiteral("Vantro close this table"));
    getTables(false);
}
