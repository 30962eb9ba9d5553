/*
 * Makes the table map's classes creatable from QML as version 1.0 of the given module, which has
 * to happen before a QML document that uses them is loaded.
 */
#include "tablemap_registration.h"

#include "table_refresh_timer.h"
#include "table_tag_editor.h"
#include "table_tap_handler.h"
#include "take_away_slots_model.h"

#include <QQmlEngine>

namespace tabivo::tablemap {

void registerTablemapTypes(const char *uri)
{
    qmlRegisterType<TableEntryFlow>(uri, 1, 0, "TableEntryFlow");
    qmlRegisterType<TableTapHandler>(uri, 1, 0, "TableTapHandler");
    qmlRegisterType<TableRefreshTimer>(uri, 1, 0, "TableRefreshTimer");
    qmlRegisterType<TakeAwaySlotsModel>(uri, 1, 0, "TakeAwaySlotsModel");
    qmlRegisterType<TableTagEditor>(uri, 1, 0, "TableTagEditor");
}

} // namespace tabivo::tablemap
