/*
 * Opens a Material window with one button from inline QML and runs the event loop, marking the
 * steps on the way. The probe is installed before the QML loads, so it is in place when the window
 * appears.
 */
#include "bare_window.h"

#include "startup_probe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int runBareWindow(int argc, char *argv[])
{
    tabivo::markStartup(QStringLiteral("main"));
    QGuiApplication app(argc, argv);
    tabivo::markStartup(QStringLiteral("application"));
    // The style has to be chosen before any QML importing Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    tabivo::installStartupProbe(engine);
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
ApplicationWindow {
    width: 1280
    height: 800
    visible: true
    Material.theme: Material.System
    ToolButton { anchors.centerIn: parent; text: "start" }
}
)");
    return app.exec();
}
