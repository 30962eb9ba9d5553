// "Number of Customers": a keypad builds the count; only "OK" closes it (Escape and the back key
// leave it open). The number field shows the keypad's text; typing into it with a keyboard
// changes nothing that is used.
//
// Openers: a table flow gives its question through `ask(id)` with `flow` set and gets its answer
// back; any other screen sets nothing and calls `open()`, then hears `countEntered()` once the
// count has been stored and sent (`setCustomerCount`).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../AppTheme.js" as AppTheme

FlatDialog {
    id: dialog
    objectName: "customerCountDialog"
    // The flow that asked; without one the dialog stores the count through its own.
    property TableEntryFlow flow: null
    property int askId: 0
    signal countEntered()

    function ask(id: int) {
        askId = id
        open()
    }
    // A count too large for a number keeps the dialog open and sends nothing.
    function confirm() {
        if (!(dialog.flow ?? ownFlow).enterCustomerCount(keypad.entry))
            return
        keypad.entry = ""
        dialog.close()
        if (dialog.flow && dialog.askId > 0)
            dialog.flow.answer(dialog.askId, true)
        dialog.countEntered()
    }

    title: "Number of Customers"
    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    // Every opening starts from an empty keypad.
    onAboutToShow: keypad.entry = ""

    TableEntryFlow {
        id: ownFlow
        store: Store
        services: Util
    }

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
            Layout.preferredHeight: 48
            Layout.margins: 8
            background: Rectangle { radius: 4; color: "transparent"; border.width: 2; border.color: AppTheme.chosen }
            onClicked: dialog.confirm()
        }
        Item { Layout.fillWidth: true }
    }
}
