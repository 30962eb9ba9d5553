// "Number of Customers": a keypad builds the count; only "OK" closes it. The number field shows
// the keypad's text; typing into it with a keyboard changes nothing that is used.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../components"

FlatDialog {
    id: dialog
    objectName: "customerCountDialog"
    required property QtObject flow
    property int askId: 0

    function ask(id) {
        askId = id
        keypad.entry = ""
        open()
    }

    title: "Number of Customers"
    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay

    contentItem: ColumnLayout {
        implicitWidth: 200
        implicitHeight: 370
        spacing: 10
        TextField {
            objectName: "customerCountField"
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            text: keypad.entry
            font.pixelSize: 24
            horizontalAlignment: Text.AlignHCenter
            inputMethodHints: Qt.ImhDigitsOnly
            Accessible.name: "number of customers"
        }
        Keypad {
            id: keypad
            Layout.fillWidth: true
            Layout.preferredHeight: 280
        }
    }
    footer: RowLayout {
        Item { Layout.fillWidth: true }
        AppButton {
            objectName: "customerCountOk"
            text: "OK"
            Layout.preferredWidth: 100
            Layout.margins: 8
            background: Rectangle { radius: 4; color: "transparent"; border.width: 2; border.color: "green" }
            onClicked: {
                // A count too large for a number keeps the dialog open and sends nothing.
                if (!dialog.flow.enterCustomerCount(keypad.entry))
                    return
                keypad.entry = ""
                dialog.close()
                dialog.flow.answer(dialog.askId, true)
            }
        }
        Item { Layout.fillWidth: true }
    }
}
