#include "qml_registration.h"

#include "app_shell.h"
#include "app_type.h"
#include "cart_registration.h"
#include "common_registration.h"
#include "console.h"
#include "kiosk_guard.h"
#include "kiosk_idle_watch.h"
#include "kitchen_registration.h"
#include "link_health.h"
#include "link_watch.h"
#include "menu_rules.h"
#include "printer_switches.h"
#include "provisioning.h"
#include "screen_rules.h"
#include "screen_services.h"
#include "second_clock.h"
#include "shift_options.h"
#include "staff_call_sightings.h"
#include "start_screen_state.h"
#include "table_grid_model.h"
#include "tablemap_registration.h"
#include "vantro15store.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace tabivo {

void registerQmlTypes(Vantro15Store *store, AppShell *shell, ScreenServices *services)
{
    static const char uri[] = "Tabivo.Core";
    qmlRegisterSingletonInstance(uri, 1, 0, "Store", store);
    qmlRegisterSingletonInstance(uri, 1, 0, "AppShell", shell);
    qmlRegisterSingletonType<ScreenRules>(uri, 1, 0, "Screens",
                                          [](QQmlEngine *, QJSEngine *) -> QObject * { return new ScreenRules; });
    qmlRegisterUncreatableMetaObject(tabivo::staticMetaObject, uri, 1, 0, "Tabivo",
                                     QStringLiteral("enumerations only"));

    // A new server address rebuilds every page; the store stays.
    QObject::connect(store, &Vantro15Store::viewTreeRestartRequested, shell, &AppShell::restart);

    if (!services)
        services = ScreenServices::createDesktop(*store, shell);
    qmlRegisterSingletonInstance(uri, 1, 0, "Util", services);
    // Owned by the services object, so they live exactly as long as the helpers they go with.
    qmlRegisterSingletonInstance(uri, 1, 0, "StartScreen", new StartScreenState(*store, services));
    qmlRegisterSingletonInstance(uri, 1, 0, "PrinterSwitches", new PrinterSwitches(*store, services));
    qmlRegisterType<TableGridModel>(uri, 1, 0, "TableGridModel");
    auto *kiosk = new KioskGuard(services);
    try {
        kiosk->setActive(store->preferences().readBool(provisioning::kKioskModeKey).value_or(false));
    } catch (const std::exception &error) {
        printLine(QStringLiteral("****** kioskMode ERROR ") + QString::fromUtf8(error.what()));
    }
    qmlRegisterSingletonInstance(uri, 1, 0, "Kiosk", kiosk);
    qmlRegisterType<kiosk::KioskIdleWatch>(uri, 1, 0, "KioskIdleWatch");
    auto *clock = new SecondClock(QCoreApplication::instance());
    registerCommonTypes(uri, clock);
    // Calls are timed from the first table push that shows them, whatever screen is open.
    tablemap::StaffCallSightings::of(*store).setClock(clock);
    // The store's link, for the connection indicator, its panel and the kitchen's offline banner.
    qmlRegisterSingletonInstance(uri, 1, 0, "HubLink", &LinkWatch::of(*store));
    qmlRegisterType<link::LinkHealth>(uri, 1, 0, "LinkHealth");
    // Late bands, kiosk idle times and the table map's attention limits.
    qmlRegisterSingletonInstance(uri, 1, 0, "ShiftOptions", &ShiftOptions::of(*store));
    kitchen::registerKitchenTypes(uri);
    cart::registerCartTypes(store, services);
    tablemap::registerTablemapTypes(uri);
    menu::registerMenuTypes(uri, store, services);
}

} // namespace tabivo
