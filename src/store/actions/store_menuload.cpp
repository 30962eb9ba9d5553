// Reference data loading: menu groups with the kiosk and staff filters, menu items, item
// changes, modifiers and best sellers.
#include "console.h"
#include "record_lists.h"
#include "store_action.h"

using tabivo::App_type;
using tabivo::printLine;
using tabivo::records::readAll;
using tabivo::records::sortByPosition;

namespace {

// Two overloads let the filters below treat plain and optional flags alike; an optional flag
// without a value counts as false.
bool isSet(bool flag)
{
    return flag;
}

bool isSet(const std::optional<bool> &flag)
{
    return flag.value_or(false);
}

void removeMarked(QList<tabivo::MenuGroup> &groups, const QString &mark)
{
    groups.removeIf([&mark](const tabivo::MenuGroup &group) { return group.mReserved1 == mark; });
}

void printDone(const char *handler)
{
    printLine(QString::fromLatin1(handler) + QStringLiteral("........done"));
}

} // namespace

// Takes the pushed groups through sorting, the table rules and the filter of the app type. The
// records are read before the action opens, and an empty push leaves the held groups in place.
void Vantro15Store::listen_getMenuGroup(const tabivo::json::DomArray &args)
{
    QList<tabivo::MenuGroup> groups = readAll<tabivo::MenuGroup>(args);
    if (groups.isEmpty()) {
        printDone("listen_getMenuGroup");
        return;
    }
    StoreAction action(*this);
    sortByPosition(groups);
    groups.removeIf([](const tabivo::MenuGroup &group) { return isSet(group.mInactive); });
    // Stored already at this point because applyKioskTableRules works on m_menuGroups itself and
    // not on the local list.
    assign(m_menuGroups, groups, &Vantro15Store::menuGroupsChanged);
    applyKioskTableRules();
    // Fetches the list back after the table rules. Going on with the earlier copy would bring the
    // groups they removed back in.
    groups = m_menuGroups;
    // Kiosks filter by the mark in mReserved1, other app types by mHideName. A group with a hidden
    // name therefore stays on a kiosk, and a "counterOnly" group stays on a staff device.
    if (!groups.isEmpty() && m_appType == App_type::kiosk) {
        removeMarked(groups, QStringLiteral("counterOnly"));
        if (isKitchenClosed)
            removeMarked(groups, QStringLiteral("kitchenGroup"));
    } else if (!groups.isEmpty()) {
        groups.removeIf([](const tabivo::MenuGroup &group) { return isSet(group.mHideName); });
    }
    assign(m_menuGroups, groups, &Vantro15Store::menuGroupsChanged);
    // The first group is chosen only when none is selected yet or the selection is negative, so a
    // repeated push does not move the user's choice.
    if ((!m_selectMenuGroupId || *m_selectMenuGroupId < 0) && !groups.isEmpty())
        assign(m_selectMenuGroupId, groups.first().mMenuGroupID, &Vantro15Store::selectMenuGroupIdChanged);
    printDone("listen_getMenuGroup");
}

// Applies what depends on the kiosk's table: it bans groups and takes over an order already open
// there. Other app types and kiosks without a table are left alone. A negative ID counts as no
// table, as setAppType stores -1 for that.
void Vantro15Store::applyKioskTableRules()
{
    if (m_appType != tabivo::App_type::kiosk || !m_selectTableId || *m_selectTableId < 0)
        return;
    const qint64 tableId = *m_selectTableId;
    const auto table = std::find_if(m_tableMasters.cbegin(), m_tableMasters.cend(),
                                    [tableId](const tabivo::TableMaster &t) { return t.mTableMasterID == tableId; });
    if (table == m_tableMasters.cend())
        return;
    // A table marked "banTable" loses the groups marked "banItem"; both marks must match exactly.
    if (table->mReserved2 == QLatin1String("banTable")) {
        m_menuGroups.removeIf([](const tabivo::MenuGroup &g) { return g.mReserved1 == QLatin1String("banItem"); });
        notify(&Vantro15Store::menuGroupsChanged);
    }
    // An order without an ID reads as 0 and so counts as not real, like any ID below 1. Only such
    // a placeholder may be replaced; an order with ID 1 or higher is kept.
    const bool hasRealOrder = m_currentOrderMaster && m_currentOrderMaster->mOrderID.value_or(0) >= 1;
    if (table->mStatus != 1 || hasRealOrder)
        return;
    // The first order held for the table is taken. If the order list has not arrived yet, nothing
    // is found and the current order stays.
    const auto order = std::find_if(m_orderMasters.cbegin(), m_orderMasters.cend(),
                                    [tableId](const tabivo::OrderMaster &o) { return o.mTableID == tableId; });
    if (order == m_orderMasters.cend())
        return;
    printLine(QStringLiteral("**************  replace new OrderMaster  *******************"));
    assign(m_currentOrderMaster, std::optional<tabivo::OrderMaster>(*order), &Vantro15Store::currentOrderMasterChanged);
    QList<tabivo::OrderEntry> entries;
    for (const tabivo::OrderEntry &entry : m_orderEntries) {
        if (entry.mOrderID == order->mOrderID)
            entries.append(entry);
    }
    if (!entries.isEmpty())
        assign(m_currentOrderEntries, entries, &Vantro15Store::currentOrderEntriesChanged);
}

void Vantro15Store::listen_getMenuItems(const tabivo::json::DomArray &args)
{
    menuItemParcing(args);
}

// Inactive items are dropped before sorting. Unlike the menu groups, an empty push is applied and
// empties the item list.
void Vantro15Store::menuItemParcing(const tabivo::json::DomArray &args)
{
    printLine(QStringLiteral("listen_getMenuItems"));
    QList<tabivo::MenuItem> items = readAll<tabivo::MenuItem>(args);
    items.removeIf([](const tabivo::MenuItem &item) { return isSet(item.mInactive); });
    sortByPosition(items);
    StoreAction action(*this);
    assign(m_menuItems, items, &Vantro15Store::menuItemsChanged);
    printDone("listen_getMenuItems");
}

// Held apart from m_menuItems and taken as pushed, with neither the inactive filter nor the
// sorting of the full list.
void Vantro15Store::listen_getMenuItemsByGroupId(const tabivo::json::DomArray &args)
{
    const QList<tabivo::MenuItem> items = readAll<tabivo::MenuItem>(args);
    StoreAction action(*this);
    assign(m_menuItemsGroupby, items, &Vantro15Store::menuItemsGroupbyChanged);
    printDone("listen_getMenuItemsByGroupId");
}

// Merges changed items into the held list. The work is done on a copy and assigned once, so a push
// of many items gives one change of m_menuItems.
void Vantro15Store::listen_updateMenuItem(const tabivo::json::DomArray &args)
{
    const tabivo::json::DomArray list = tabivo::records::listArgument(args);
    StoreAction action(*this);
    QList<tabivo::MenuItem> items = m_menuItems;
    for (const tabivo::json::Element element : list) {
        if (element.is_null())
            continue;
        tabivo::MenuItem item;
        try {
            item = tabivo::MenuItem::fromJson(element);
        } catch (const tabivo::RecordError &) {
            break; // this element and the ones after it are ignored; the ones applied stay
        }
        // Removing by ID and then appending covers both cases: a known item is replaced, a new one
        // is added. The append puts the item last, so the sort has to follow to bring it to its
        // position.
        items.removeIf([&item](const tabivo::MenuItem &held) { return held.mMenuItemID == item.mMenuItemID; });
        printLine(item.mName + QStringLiteral(" received..."));
        items.append(item);
        sortByPosition(items);
    }
    assign(m_menuItems, items, &Vantro15Store::menuItemsChanged);
}

void Vantro15Store::listen_getModifier(const tabivo::json::DomArray &args)
{
    const QList<tabivo::MenuModifier> modifiers = readAll<tabivo::MenuModifier>(args);
    StoreAction action(*this);
    assign(m_menuModifiers, modifiers, &Vantro15Store::menuModifiersChanged);
    printDone("listen_getModifier");
}

void Vantro15Store::listen_getRequiredModifier(const tabivo::json::DomArray &args)
{
    const QList<tabivo::MenuItemRequiredModifier> links = readAll<tabivo::MenuItemRequiredModifier>(args);
    StoreAction action(*this);
    assign(m_menuRequiredModifiers, links, &Vantro15Store::menuRequiredModifiersChanged);
    printDone("listen_getRequiredModifier");
}

// Catches its own record errors, so a bad push costs one printed failure and leaves the list as it
// was. A push that reads but is empty clears the list.
void Vantro15Store::listen_getBestSeller(const tabivo::json::DomArray &args)
{
    try {
        const QList<tabivo::BestSeller> entries = readAll<tabivo::BestSeller>(args);
        StoreAction action(*this);
        assign(m_bestSeller, entries, &Vantro15Store::bestSellerChanged);
        printDone("listen_getBestSeller");
    } catch (const tabivo::RecordError &error) {
        tabivo::records::printFailure(QStringLiteral("listen_getBestSeller"), error);
    }
}

void Vantro15Store::listen_getBestMenuGroup(const tabivo::json::DomArray &args)
{
    try {
        const QList<tabivo::BestSellerGroup> groups = readAll<tabivo::BestSellerGroup>(args);
        StoreAction action(*this);
        // An empty push keeps the groups already held, unlike the best seller entries above.
        if (!groups.isEmpty())
            assign(m_bestSellerGroup, groups, &Vantro15Store::bestSellerGroupChanged);
        printDone("listen_getBestMenuGroup");
    } catch (const tabivo::RecordError &error) {
        tabivo::records::printFailure(QStringLiteral("listen_getBestMenuGroup"), error);
    }
}
