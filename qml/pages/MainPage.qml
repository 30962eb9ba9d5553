// The start page: connection state and the way into each application type.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core

Page {
    id: page
    objectName: "MainPage"
    property string pageKey

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 24
        RoundButton {
            objectName: "powerButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 160
            Layout.preferredHeight: 160
            text: "\u23FB"
            font.pixelSize: 64
            palette.button: Store.isConnected ? "#2e7d32" : "#c62828"
            palette.buttonText: "white"
        }
        Label {
            objectName: "statusLine"
            Layout.alignment: Qt.AlignHCenter
            text: Store.isConnected ? "Connected to " + Store.serverIp : "Not connected"
        }
    }
}
