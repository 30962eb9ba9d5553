// Start-up: notifications, the store, the root view. Everything else starts from the start page.
#include "app_shell.h"
#include "bell_sound.h"
#include "dbus_notification_service.h"
#include "haptics.h"
#include "lifecycle_watcher.h"
#include "local_time_zone.h"
#include "qml_registration.h"
#include "screen_services.h"
#include "startup_probe.h"
#include "vantro15store.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TabivoPlugin)

namespace {

// Creates the one store of the process; it lives until the process ends and survives restarts
// of the view tree.
Vantro15Store *setup(tabivo::AppShell *shell, tabivo::DbusNotificationService &notifications)
{
    static Vantro15Store store;
    store.setNotificationService(&notifications);
    static tabivo::DesktopHaptics haptics;
    // Media objects must go before the application object does.
    auto *bell = new tabivo::BellSound(QCoreApplication::instance());
    notifications.setFallbackAlert([bell] { tabivo::ringBell(*bell); });
    auto *services = new tabivo::ScreenServices(store, notifications, haptics, *bell, QCoreApplication::instance());
    tabivo::registerQmlTypes(&store, shell, services);
    return &store;
}

} // namespace

int main(int argc, char *argv[])
{
    tabivo::markStartup(QStringLiteral("main"));
    tabivo::readLocalTimeZoneOnce();
    QGuiApplication app(argc, argv);
    tabivo::markStartup(QStringLiteral("application"));
    QGuiApplication::setApplicationName(QStringLiteral("tabivo"));
    QGuiApplication::setOrganizationName(QStringLiteral("Tabivo"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    tabivo::DbusNotificationService notifications;
    notifications.launchPayload(); // asked for, not used
    notifications.initialize();
    QObject::connect(&notifications, &tabivo::NotificationService::tapped, &tabivo::printTappedPayload);
    tabivo::markStartup(QStringLiteral("notifications"));

    tabivo::AppShell shell;
    // The registration also wires a server change to a rebuild of the view tree.
    Vantro15Store *store = setup(&shell, notifications);
    tabivo::markStartup(QStringLiteral("store"));

    // Pushes may have been missed in the background: ask for the current orders again.
    tabivo::LifecycleWatcher lifecycle([store] { store->getCurrentOrders(false); });
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &lifecycle,
                     &tabivo::LifecycleWatcher::handleStateChange);

    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    tabivo::installStartupProbe(engine);
    // Qt 6.4 does not look in the resources for modules by default (later versions do); without
    // it the pages cannot name the module's own types and fail when they run.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tabivo/Main.qml")));
    tabivo::markStartup(QStringLiteral("loaded"));
    return app.exec();
}
