// The line edit dialog's body: prefix tabs, the modifier grid filtered by the chosen prefix, and
// the chips of the line's modifiers and notes.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../AppTheme.js" as AppTheme

ColumnLayout {
    id: content
    objectName: "lineEditContent"
    property bool mobile: false
    // A chip was tapped: its modifier's place among the line's modifiers, and its name.
    signal removeChipRequested(int index, string name)

    spacing: 0
    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: parent.height * 8 / 9 - 1
        spacing: 4
        ListView {
            objectName: "prefixTabs"
            // A quarter of the dialog's width, taken from the dialog: a share of the row's own
            // width was read before the row had one, and the tabs got 1 px.
            Layout.preferredWidth: content.width / 4
            Layout.minimumWidth: content.width / 4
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
            readonly property int columns: content.mobile ? 2 : 4
            cellWidth: width / columns
            // Half as high as wide, but never under a finger's 48 px (a tablet's four columns).
            cellHeight: Math.max(50, cellWidth / 2)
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
    Rectangle { Layout.fillWidth: true; height: 1; color: AppTheme.hairline }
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
            background: Rectangle { radius: height / 2; color: AppTheme.pillFill }
            Accessible.name: "remove " + model.mName
            Accessible.onPressAction: clicked()
            onClicked: content.removeChipRequested(index, model.mName)
        }
    }
}
