// "Stop Kitchen Order": the minutes until the kitchen closes, on a keypad that starts at the
// stored delay. "Yes" announces the last order, "No" withdraws one; a tap outside leaves it open,
// Escape and the back key close it without an answer, which sends nothing.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"

FlatDialog {
    id: dialog
    objectName: "lastOrderDialog"
    // The table map's tap handler; without one (a dialog made on its own) the dialog has its own.
    property TableTapHandler taps: null
    readonly property TableTapHandler handler: taps ?? ownTaps

    function ask() {
        open()
    }

    title: "Stop Kitchen Order"
    modal: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    onAboutToShow: keypad.entry = String(dialog.handler.lastOrderDelay())

    TableTapHandler {
        id: ownTaps
        store: Store
        services: Util
    }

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
                dialog.handler.withdrawLastOrder()
                dialog.close()
            }
        }
        AppButton {
            objectName: "lastOrderYes"
            text: "Yes"
            flat: true
            Layout.rightMargin: 8
            onClicked: {
                if (!dialog.handler.announceLastOrder(keypad.entry))
                    return
                keypad.entry = ""
                dialog.close()
            }
        }
    }
}
