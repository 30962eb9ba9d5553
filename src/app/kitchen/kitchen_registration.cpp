/*
 * Makes the kitchen's C++ types known to QML under version 1.0 of the given module; it must run
 * before QML that uses them is loaded.
 */
#include "kitchen_registration.h"

#include "age_band.h"
#include "kitchen_all_day_model.h"
#include "kitchen_entry_model.h"
#include "kitchen_history_model.h"
#include "kitchen_tile_model.h"
#include "kitchen_view.h"
#include "served_orders_model.h"

#include <QQmlEngine>

namespace tabivo::kitchen {

void registerKitchenTypes(const char *uri)
{
    qmlRegisterType<KitchenTileModel>(uri, 1, 0, "KitchenTileModel");
    qmlRegisterType<KitchenEntryModel>(uri, 1, 0, "KitchenEntryModel");
    qmlRegisterType<KitchenHistoryModel>(uri, 1, 0, "KitchenHistoryModel");
    qmlRegisterType<KitchenAllDayModel>(uri, 1, 0, "KitchenAllDayModel");
    qmlRegisterType<AgeBand>(uri, 1, 0, "AgeBand");
    qmlRegisterType<ServedOrdersModel>(uri, 1, 0, "ServedOrdersModel");
    // The engine creates the singleton through this callback and takes ownership of it, so no
    // parent is set.
    qmlRegisterSingletonType<KitchenView>(uri, 1, 0, "KitchenView",
                                          [](QQmlEngine *, QJSEngine *) -> QObject * { return new KitchenView; });
}

} // namespace tabivo::kitchen
