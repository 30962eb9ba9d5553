// The link's health in a few lines: what it is doing, how long ago the server was last heard
// from, and "Reconnect now", which ends a wait for the next attempt and connects at once.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"

FlatDialog {
    id: panel
    objectName: "linkPanel"
    required property LinkHealth health

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 360, 360)
    modal: true
    title: "Connection to the POS server"

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8
        Label {
            objectName: "linkState"
            Layout.fillWidth: true
            text: panel.health.stateText
            font.pixelSize: 18
            font.bold: true
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "linkAge"
            Layout.fillWidth: true
            text: panel.health.ageText
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "linkLastMessage"
            Layout.fillWidth: true
            text: panel.health.lastMessageText
            wrapMode: Text.Wrap
        }
        AppButton {
            objectName: "reconnectNow"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: "Reconnect now"
            enabled: panel.health.canReconnect
            highlighted: true
            onClicked: panel.health.reconnectNow()
        }
        AppButton {
            objectName: "closeLinkPanel"
            Layout.fillWidth: true
            text: "Close"
            flat: true
            onClicked: panel.close()
        }
    }
}
