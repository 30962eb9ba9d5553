/*
 * Registers the objects QML imports; the store and the shell are existing instances shared as they
 * are, and must outlive their use from QML.
 */
#include "qml_registration.h"

#include "app_shell.h"
#include "app_type.h"
#include "screen_rules.h"
#include "vantro15store.h"

#include <QQmlEngine>

namespace tabivo {

void registerQmlTypes(Vantro15Store *store, AppShell *shell)
{
    static const char uri[] = "Tabivo.Core";
    qmlRegisterSingletonInstance(uri, 1, 0, "Store", store);
    qmlRegisterSingletonInstance(uri, 1, 0, "AppShell", shell);
    qmlRegisterSingletonType<ScreenRules>(uri, 1, 0, "Screens", [](QQmlEngine *, QJSEngine *) -> QObject * {
        // Made anew for each engine, which then owns it.
        return new ScreenRules;
    });
    qmlRegisterUncreatableMetaObject(tabivo::staticMetaObject, uri, 1, 0, "Tabivo", QStringLiteral("enumerations only"));
}

} // namespace tabivo
