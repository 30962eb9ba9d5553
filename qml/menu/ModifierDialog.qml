// The required-modifier dialog: the options of the current level as tiles, the picked ones as
// chips, and "Confirm". A pick moves on to the next level, or adds the item and closes when there
// is none; a loop level keeps the dialog where it is. A tap outside closes it without adding.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

FlatDialog {
    id: dialog
    objectName: "modifierDialog"
    property var itemId
    property real quantity: 1

    readonly property bool mobile: Screens.isMobileDevice(parent ? parent.width : 0, parent ? parent.height : 0)
    readonly property real areaWidth: Math.min(mobile ? 400 : 500, (parent ? parent.width : 500) - 48)

    // Fixed from the option area and the actions row: the style's own sum over content, header and
    // footer fed the dialog's width back into itself (a binding loop).
    implicitWidth: Math.max(dialog.areaWidth + dialog.leftPadding + dialog.rightPadding, actions.width)

    title: "Please select options"
    modal: true
    anchors.centerIn: Overlay.overlay
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    // A closed dialog waiting to be deleted (by the flow that made it) is no longer found by its
    // name.
    onClosed: objectName = ""
    Component.onCompleted: {
        if (dialog.itemId !== undefined)
            flow.start(dialog.itemId, dialog.quantity)
    }

    ModifierFlow {
        id: flow
        store: Store
    }

    contentItem: GridView {
        id: options
        objectName: "modifierOptions"
        implicitWidth: dialog.areaWidth
        implicitHeight: 400
        clip: true
        model: flow
        cellWidth: Math.floor(width / (dialog.mobile ? 3 : 4))
        cellHeight: cellWidth
        delegate: ItemDelegate {
            id: option
            required property var modifierId
            required property string label
            required property bool selected
            objectName: "option_" + modifierId
            width: options.cellWidth
            height: options.cellHeight
            padding: 8
            Accessible.role: Accessible.Button
            Accessible.name: label
            Accessible.description: selected ? "selected" : "not selected"
            Accessible.onPressAction: clicked()
            background: ButtonDecoration {
                anchors.fill: parent
                anchors.margins: 4
                decorationColor: AppTheme.chosen
                selected: option.selected
                color: option.selected ? AppTheme.chosenOverlay : "transparent"
            }
            contentItem: Label {
                text: option.label
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            onClicked: {
                if (flow.pick(modifierId))
                    dialog.close()
            }
        }
    }

    // The dialog sizes its footer to its own width; a fixed-width row inside keeps the chips bar
    // and the button from feeding their width back into the dialog's.
    footer: Item {
        implicitWidth: actions.width
        implicitHeight: actions.implicitHeight
    Flow {
        id: actions
        spacing: 8
        padding: 12
        // Side by side where there is room, the button under the chips on a phone.
        width: dialog.areaWidth + (dialog.mobile ? 24 : 190)
        ListView {
            id: chips
            objectName: "selectionBar"
            width: dialog.areaWidth
            height: 60
            orientation: ListView.Horizontal
            spacing: 6
            clip: true
            model: Store.selected_ModifiersModel
            delegate: Label {
                required property int index
                required property string mName
                objectName: "chip_" + index
                y: (chips.height - height) / 2
                text: mName
                leftPadding: 12
                rightPadding: 12
                topPadding: 6
                bottomPadding: 6
                background: Rectangle {
                    radius: height / 2
                    color: AppTheme.of(dialog.Material.theme).chosenOption
                    border.color: AppTheme.chosen
                }
            }
        }
        AppButton {
            objectName: "confirmButton"
            text: "Confirm"
            icon.source: Icons.url("check")
            highlighted: true
            onClicked: {
                flow.confirm()
                dialog.close()
            }
        }
    }
    }
}
