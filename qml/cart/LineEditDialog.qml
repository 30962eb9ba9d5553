// The line edit dialog of a cart line: prefix tabs, the modifier grid filtered by the chosen
// prefix, the chips of the line's modifiers and notes, "Add Note", the quantity box and "OK". It
// shows the selected line as the store rebuilds it after each change.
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
    property bool mobile: false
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
    anchors.centerIn: Overlay.overlay
    onClosed: CartActions.endLineEdit()
    width: mobile ? 400 : 450
    height: mobile ? 400 : 600
    padding: 8

    // Nothing of the dialog lives while it is closed.
    contentItem: Loader {
        active: dialog.visible
        sourceComponent: ColumnLayout {
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: parent.height * 8 / 9 - 1
                spacing: 4
                ListView {
                    objectName: "prefixTabs"
                    Layout.preferredWidth: parent.width / 4
                    Layout.fillHeight: true
                    clip: true
                    model: Store.prefixModifier
                    delegate: ItemDelegate {
                        required property string modelData
                        objectName: "prefix_" + modelData
                        width: ListView.view.width
                        height: 50
                        text: modelData
                        font.capitalization: Font.MixedCase
                        highlighted: Store.selected_modifierPrefix === modelData
                        Accessible.name: modelData
                        Accessible.onPressAction: clicked()
                        onClicked: Store.setSelectedModfierPrefix(modelData)
                    }
                }
                GridView {
                    id: grid
                    objectName: "modifierGrid"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    readonly property int columns: dialog.mobile ? 2 : 4
                    cellWidth: width / columns
                    cellHeight: cellWidth / 2
                    model: ModifierFilterModel { prefix: Store.selected_modifierPrefix }
                    delegate: ItemDelegate {
                        id: modifierTile
                        required property var model
                        objectName: "modifier_" + model.mName
                        width: grid.cellWidth - 2
                        height: grid.cellHeight - 2
                        padding: 2
                        contentItem: Label {
                            text: modifierTile.model.mName
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            font.pixelSize: 12
                        }
                        background: ButtonDecoration {}
                        Accessible.name: model.mName
                        Accessible.onPressAction: clicked()
                        onClicked: Store.addModifierToSelected(model.mMenuModifierID)
                    }
                }
            }
            Rectangle { Layout.fillWidth: true; height: 1; color: "#1f000000" }
            ListView {
                objectName: "modifierChips"
                Layout.fillWidth: true
                Layout.fillHeight: true
                orientation: ListView.Horizontal
                spacing: 4
                clip: true
                model: Store.selected_ModifiersModel
                delegate: ItemDelegate {
                    required property var model
                    required property int index
                    objectName: "chip_" + index
                    height: ListView.view.height
                    text: model.mName
                    font.capitalization: Font.MixedCase
                    background: Rectangle { radius: height / 2; color: "#E0E0E0" }
                    Accessible.name: "remove " + model.mName
                    Accessible.onPressAction: clicked()
                    onClicked: dialog.askRemoveChip(index, model.mName)
                }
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
