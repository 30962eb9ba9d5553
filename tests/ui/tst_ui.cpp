// Qt Quick tests of the first screens, offscreen, against one store fed with fixture data.
#include "app_shell.h"
#include "bell_sound.h"
#include "haptics.h"
#include "kitchen_fixture.h"
#include "link_fixture.h"
#include "qml_registration.h"
#include "recording_notification_service.h"
#include "screen_services.h"
#include "screen_shots.h"
#include "tablemap_fixture.h"
#include "ui_fixture.h"
#include "vantro15store.h"

#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

// Pulls in the QML module's statically linked plugin; without a reference to it the linker could
// leave it out and the screens' import would fail.
Q_IMPORT_QML_PLUGIN(TabivoPlugin)

class Setup : public QObject
{
    Q_OBJECT
public slots:
    // Qt Quick Test calls this once the application object exists and before any QML is loaded,
    // which is when the singletons must be registered. The store comes first because the services
    // and most fixtures take a reference to it.
    void applicationAvailable()
    {
        // Moves the standard paths to test locations, so that a run leaves the user's own settings
        // and data alone.
        QStandardPaths::setTestModeEnabled(true);
        m_store = new Vantro15Store(m_dir.filePath(QStringLiteral("tabivo.json")), this);
        m_services = new tabivo::ScreenServices(*m_store, m_notifications, m_haptics, m_bell, this);
        tabivo::registerQmlTypes(m_store, &m_shell, m_services);
        qmlRegisterSingletonInstance("Tabivo.Test", 1, 0, "Fixture",
                                     new UiFixture(*m_store, m_notifications, m_haptics, this));
        qmlRegisterSingletonInstance("Tabivo.Test", 1, 0, "KitchenFixture", new KitchenFixture(*m_store, this));
        qmlRegisterSingletonInstance("Tabivo.Test", 1, 0, "TableMapFixture", new TableMapFixture(*m_store, this));
        qmlRegisterSingletonInstance("Tabivo.Test", 1, 0, "LinkFixture", new LinkFixture(this));
        qmlRegisterSingletonInstance("Tabivo.Test", 1, 0, "Shots",
                                     new ScreenShots(QStringLiteral(SCREEN_AUDIT_ALLOW_LIST), this));
    }
    // Lets each new engine find the QML modules kept in the program's resources, before it loads a
    // test.
    void qmlEngineAvailable(QQmlEngine *engine) { engine->addImportPath(QStringLiteral("qrc:/qt/qml")); }

private:
    QTemporaryDir m_dir;
    Vantro15Store *m_store = nullptr;
    tabivo::AppShell m_shell;
    tabivo::RecordingNotificationService m_notifications;
    tabivo::RecordingHaptics m_haptics;
    tabivo::BellSound m_bell;
    tabivo::ScreenServices *m_services = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(ui, Setup)

#include "tst_ui.moc"
