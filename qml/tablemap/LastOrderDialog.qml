// "Stop Kitchen Order": the minutes until the kitchen closes, on a keypad that starts at the
// stored delay. "Yes" announces the last order, "No" withdraws one; only the buttons close it.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"

FlatDialog {
    id: dialog
    objectName: "lastOrderDialog"
    required property QtObject taps

    function ask() {
        keypad.entry = String(taps.lastOrderDelay())
        open()
    }

    title: "Stop Kitchen Order"
    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay

    contentItem: ColumnLayout {
        implicitHeight: 440
        spacing: 10
        TextField {
            Layout.preferredWidth: 200
            Layout.preferredHeight: 60
            Layout.alignment: Qt.AlignHCenter
            text: keypad.entry
            readOnly: true
            font.pixelSize: 24
            horizontalAlignment: Text.AlignHCenter
            Accessible.name: "minutes until the kitchen closes"
        }
        Keypad {
            id: keypad
            feedback: false
            Layout.preferredWidth: 200
            Layout.preferredHeight: 280
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            Layout.preferredHeight: 70
            Layout.alignment: Qt.AlignHCenter
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "Do you want to stop getting \n kitchen orders from all tables?"
        }
    }
    footer: RowLayout {
        Item { Layout.fillWidth: true }
        AppButton {
            objectName: "lastOrderNo"
            text: "No"
            flat: true
            onClicked: {
                dialog.taps.withdrawLastOrder()
                dialog.close()
            }
        }
        AppButton {
            objectName: "lastOrderYes"
            text: "Yes"
            flat: true
            Layout.rightMargin: 8
            onClicked: {
                if (!dialog.taps.announceLastOrder(keypad.entry))
                    return
                keypad.entry = ""
                dialog.close()
            }
        }
    }
}
