// The table map's settings drawer (right side): the alcohol groups, the kitchen groups of the
// last order, and the tables this device follows.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

Drawer {
    id: drawer
    objectName: "settingsDrawer"
    edge: Qt.RightEdge
    // Takes the keyboard when open, so that Escape closes it rather than leaving the page.
    focus: true
    // Drawn flat: the style's raised drawer is painted through a shadow effect that the software
    // renderer cannot draw, and its whole background vanished with it.
    Material.elevation: 0
    background: Rectangle { color: drawer.Material.dialogColor }
    width: Math.min(320, parent ? parent.width * 0.8 : 320)
    height: parent ? parent.height : 600
    // The chosen row's route key; the texts stay as the system words them, so nothing matches on them.
    signal rowChosen(string route)

    Column {
        anchors.fill: parent
        anchors.topMargin: 16
        Repeater {
            model: ListModel {
                ListElement { route: "banGroups"; label: "Alcohol Ban Group" }
                ListElement { route: "kitchenGroups"; label: "Last Order Group" }
                ListElement { route: "assignedTables"; label: "Select Assigned Table" }
            }
            delegate: ItemDelegate {
                id: row
                required property string route
                required property string label
                objectName: "settingsRow_" + label
                width: drawer.width
                height: 56
                text: label
                Accessible.name: text
                font.capitalization: Font.MixedCase
                Accessible.onPressAction: clicked()
                onClicked: {
                    drawer.close()
                    drawer.rowChosen(row.route)
                }
            }
        }
    }
}
