// Root of the process: the window and the restart wrapper. A restart throws away the whole view
// tree under the loader (routes, pages, their state) and builds it again; the store lives on.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tabivo.Core

ApplicationWindow {
    id: window
    objectName: "rootWindow"
    width: 1280
    height: 800
    visible: true
    // A guest kiosk fills the screen with no decorations; KioskGuard keeps it from being left.
    visibility: Kiosk.active ? Window.FullScreen : Window.AutomaticVisibility
    flags: Kiosk.active ? (Qt.Window | Qt.FramelessWindowHint) : Qt.Window
    title: "Tabivo"
    Material.theme: Material.System

    Loader {
        id: viewTree
        objectName: "viewTree"
        anchors.fill: parent
        sourceComponent: MainApp {}
    }

    Connections {
        target: AppShell
        function onRestartRequested() {
            viewTree.active = false
            viewTree.active = true
        }
    }
}
