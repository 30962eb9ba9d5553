// The server-to-client methods of the hub and the store handler each one runs, in the order the
// store registers them. One table for the registration and the store fuzz target, so a handler
// added here is both registered and fuzzed.
#pragma once

#include "vantro15store.h"

#include <iterator>

namespace tabivo::hubroutes {

using Listener = void (Vantro15Store::*)(const tabivo::json::DomArray &);

struct Route
{
    const char *method;
    Listener listener;
};

inline constexpr Route kRoutes[] = {
    {"currentOrder", &Vantro15Store::listen_getCurrentOrder},
    {"orderList", &Vantro15Store::listen_getCurrentOrders},
    {"orderListUpdateById", &Vantro15Store::listen_OrderRefreshById},
    {"orderRefresh", &Vantro15Store::listen_OrderRefresh},
    {"menuModifierList", &Vantro15Store::listen_getModifier},
    {"requiredModifierList", &Vantro15Store::listen_getRequiredModifier},
    {"groupItemList", &Vantro15Store::listen_getMenuGroup},
    {"menuItemListByGroupId", &Vantro15Store::listen_getMenuItemsByGroupId},
    {"menuItemList", &Vantro15Store::listen_getMenuItems},
    {"menuItemUpdate", &Vantro15Store::listen_updateMenuItem},
    {"tableGroupList", &Vantro15Store::listen_getTableGroup},
    {"getTables", &Vantro15Store::listen_getTables},
    {"employeeList", &Vantro15Store::listen_getEmployee},
    {"onConnected", &Vantro15Store::listenOnConnected},
    {"storeSetting", &Vantro15Store::listen_getStoreSetting},
    {"bestMenuGroup", &Vantro15Store::listen_getBestMenuGroup},
    {"bestSeller", &Vantro15Store::listen_getBestSeller},
    {"callStaff", &Vantro15Store::listen_callStaff},
    {"searchOrders", &Vantro15Store::listen_searchOrders},
    {"updateTable", &Vantro15Store::listen_updateTable},
    {"lastOrder", &Vantro15Store::listen_lastOrder},
    {"ReceiveMessage", &Vantro15Store::listen_sendMessage},
};

inline constexpr int kRouteCount = int(std::size(kRoutes));
static_assert(kRouteCount == 22, "the catalogue has 22 server-to-client methods");

} // namespace tabivo::hubroutes
