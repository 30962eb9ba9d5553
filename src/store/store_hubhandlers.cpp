// The server-to-client methods of the hub, registered in catalogue order. Each push runs as one
// store action, so views see only its end state, and only while its connection is the live one.
#include "store_action.h"

#include <hub_connection.h>

using tabivo::signalr::HubConnection;

namespace {

using Listener = void (Vantro15Store::*)(const tabivo::json::DomArray &);

struct Route
{
    const char *method;
    Listener listener;
};

const Route kRoutes[] = {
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

static_assert(std::size(kRoutes) == 22, "the catalogue has 22 server-to-client methods");

} // namespace

void Vantro15Store::registerHubHandlers(HubConnection *connection)
{
    for (const Route &route : kRoutes) {
        const Listener listener = route.listener;
        connection->on(QString::fromLatin1(route.method),
                       [this, connection, listener](const tabivo::json::DomArray &args) {
                           // A push already read from a connection that was replaced meanwhile goes nowhere.
                           if (hubConnection != connection)
                               return;
                           StoreAction action(*this);
                           (this->*listener)(args);
                       });
    }
}
