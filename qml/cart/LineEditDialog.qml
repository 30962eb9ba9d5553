// The line edit dialog of a cart line: prefix tabs, the modifier grid filtered by the chosen
// prefix, the chips of the line's modifiers and notes, "Add Note", the quantity box and "OK". It
// shows the selected line as the store rebuilds it after each change.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../components/Icons.js" as Icons
import "../dialogs/MessageBoxes.js" as MessageBoxes

FlatDialog {
    id: dialog
    objectName: "lineEditDialog"
    // Phone or tablet by the window it opens over, never by the cart's width (a cart is narrow
    // on a tablet too).
    readonly property bool mobile: parent ? Screens.isMobileDevice(parent.width, parent.height) : false
    // The cart line being edited and its edit state.
    property int position: -1
    property int quantity: 1
    signal noteRequested()

    function openFor(cartPosition) {
        position = cartPosition
        quantity = Math.max(1, Math.trunc(Store.selectedEntry.mQuantity || 1))
        open()
    }
    function changeQuantity(step) {
        if (quantity + step < 1)
            return
        quantity += step
        Store.adjustQuantityAt(position, quantity)
        Util.hapticResponse()
    }
    function askRemoveChip(index, name) {
        MessageBoxes.messageBoxOkCancelShow(dialog.contentItem, "Remove " + name + "?").then(ok => {
            if (ok)
                Store.removeModifierFromSelected(index)
        })
    }

    modal: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    onClosed: CartActions.endLineEdit()
    // Its own size, capped to the window it opens over.
    width: Math.min(mobile ? 400 : 450, parent ? parent.width - 16 : 450)
    height: Math.min(mobile ? 400 : 600, parent ? parent.height - 16 : 600)
    padding: 8

    // Nothing of the dialog lives while it is closed (a Repeater of at most one body: on Qt 6.4 a
    // Loader refuses the components of a file whose components are bound to it).
    contentItem: Item {
        Repeater {
            model: dialog.visible ? 1 : 0
            delegate: LineEditContent {
                anchors.fill: parent
                mobile: dialog.mobile
                onRemoveChipRequested: (index, name) => dialog.askRemoveChip(index, name)
            }
        }
    }
    footer: RowLayout {
        spacing: 4
        AppButton {
            objectName: "addNote"
            text: "Add Note"
            flat: true
            onClicked: dialog.noteRequested()
        }
        Item { Layout.fillWidth: true }
        AppToolButton {
            objectName: "quantityMinus"
            label: "less"
            icon.source: Icons.url("remove")
            onClicked: dialog.changeQuantity(-1)
        }
        Label {
            objectName: "quantityText"
            text: dialog.quantity
            font.pixelSize: 20
            Accessible.name: "quantity " + dialog.quantity
        }
        AppToolButton {
            objectName: "quantityPlus"
            label: "more"
            icon.source: Icons.url("add")
            onClicked: dialog.changeQuantity(1)
        }
        Item { Layout.fillWidth: true }
        AppButton {
            objectName: "lineEditOk"
            text: "OK"
            flat: true
            onClicked: dialog.close()
        }
    }
}
