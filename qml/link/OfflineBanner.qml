// The kitchen view's warning when the link has been down for longer than the server's time-out:
// a band that nobody can miss from across the kitchen (white on dark red, large), with how long
// and what the link is doing, and "Reconnect now".
import QtQuick
import QtQuick.Controls
import Tabivo.Core
import "../components"
import "../AppTheme.js" as AppTheme

Rectangle {
    id: banner
    objectName: "offlineBanner"
    required property LinkHealth health
    property bool large: true

    visible: health.longOffline
    color: AppTheme.offlineBand
    implicitHeight: column.height + 2 * column.anchors.margins
    Accessible.role: Accessible.AlertMessage
    Accessible.name: title.text
    Accessible.description: health.description

    // A plain column: its height follows the wrapped texts at once (a layout's may lag behind).
    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: banner.large ? 20 : 12 }
        spacing: banner.large ? 10 : 6
        Label {
            id: title
            width: column.width
            text: "No connection to the POS server"
            color: AppTheme.onAccent
            font.pixelSize: banner.large ? 40 : 26
            font.bold: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            objectName: "offlineLine"
            width: column.width
            text: banner.health.description
            color: AppTheme.onAccent
            font.pixelSize: banner.large ? 26 : 18
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        AppButton {
            id: bannerButton
            objectName: "bannerReconnectNow"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 56
            text: "Reconnect now"
            enabled: banner.health.canReconnect
            font.pixelSize: 20
            // Drawn here: the style's own background does not show on the red band.
            background: Rectangle {
                radius: 4
                color: bannerButton.enabled ? AppTheme.offlineButton : AppTheme.offlineButtonOff
            }
            contentItem: Label {
                text: bannerButton.text
                font: bannerButton.font
                color: AppTheme.offlineBand
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: banner.health.reconnectNow()
        }
    }
}
