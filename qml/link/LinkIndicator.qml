// The connection icon with the link's health: its shape and colour say connected or not (as
// before), its tooltip and accessible description say since when ("updated 3 s ago", "offline
// for 2 min") and what the link is doing, and a tap opens a small panel with "Reconnect now".
// The page may act on the tap too (`tapped`): the table map reloads its tables at once.
import QtQuick
import QtQuick.Controls
import Tabivo.Core
import "../components"
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

AppToolButton {
    id: indicator
    objectName: "connectionButton"
    // The link shown; a test gives a watch of its own.
    property var watch: HubLink
    property color connectedColor: AppTheme.onAccent
    property color offlineColor: AppTheme.alarm
    readonly property LinkHealth health: linkHealth
    signal tapped()

    label: Store.isConnected ? "connected" : "not connected"
    icon.source: Icons.url(Store.isConnected ? "wifi" : "wifi_off")
    icon.color: Store.isConnected ? connectedColor : offlineColor
    Accessible.description: linkHealth.description
    ToolTip.visible: hovered
    ToolTip.text: label + ", " + linkHealth.description
    onClicked: {
        indicator.tapped()
        panel.setSource(Qt.resolvedUrl("LinkPanel.qml"), { health: linkHealth })
    }

    LinkHealth {
        id: linkHealth
        watch: indicator.watch
        clock: SecondClock
        active: indicator.visible
    }
    // Made when opened, gone when closed.
    Loader {
        id: panel
        objectName: "linkPanelLoader"
        onLoaded: {
            const shown = panel.item as LinkPanel
            shown.closed.connect(() => panel.source = "")
            shown.open()
        }
    }
}
