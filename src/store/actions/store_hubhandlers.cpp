// The server-to-client methods of the hub, registered in catalogue order. Each push runs as one
// store action, so views see only its end state, and only while its connection is the live one.
#include "hub_routes.h"
#include "store_action.h"

#include <hub_connection.h>

using tabivo::signalr::HubConnection;

using tabivo::hubroutes::Listener;
using tabivo::hubroutes::Route;

void Vantro15Store::registerHubHandlers(HubConnection *connection)
{
    for (const Route &route : tabivo::hubroutes::kRoutes) {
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
