// The take-away slots "TA 1" to "TA 8" (8 per row, 4 in the compact layout): a green border for
// a slot whose order has items, grey for one whose order has none. A tap opens the slot's order;
// the floating button starts a new take-away order.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabivo.Core
import "../components"
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

Item {
    id: root
    objectName: "takeAwayGrid"
    readonly property bool portrait: Screens.isPortrait(Window.width, Window.height)
    readonly property bool compact: Screens.isMobileDevice(Window.width, Window.height) && Store.ignoreTalbeLayout
    readonly property int cellMargin: portrait ? 3 : 5
    readonly property int fullCell: (portrait ? 95 : 125) + 2 * cellMargin
    // 8 per row where they fit; the compact layout and narrow screens take 4, made smaller where
    // even 4 full cells are wider than the screen (a phone of 390 px).
    readonly property int columns: compact || width < 8 * fullCell ? 4 : 8
    readonly property int cellSize: Math.min(fullCell, Math.floor(width / columns)) - 2 * cellMargin
    signal slotTapped(int slot)
    signal newOrder()

    GridView {
        id: grid
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true
        cellWidth: root.cellSize + 2 * root.cellMargin
        cellHeight: root.cellSize + 2 * root.cellMargin
        width: root.columns * cellWidth
        model: TakeAwaySlotsModel { store: Store }
        delegate: Item {
            id: slotItem
            required property int slot
            required property string label
            required property string border
            required property string description
            width: grid.cellWidth
            height: grid.cellHeight
            AbstractButton {
                objectName: "takeAway_" + slotItem.slot
                anchors.fill: parent
                anchors.margins: root.cellMargin
                Accessible.role: Accessible.Button
                Accessible.name: "take-away " + slotItem.label
                Accessible.description: slotItem.description
                Accessible.onPressAction: clicked()
                background: Rectangle {
                    radius: 5
                    color: "transparent"
                    border.width: slotItem.border === "entries" ? 2 : 1
                    border.color: slotItem.border === "entries" ? AppTheme.takeAwayEntries : AppTheme.outline
                }
                contentItem: Label {
                    text: slotItem.label
                    font.bold: true
                    font.pixelSize: 18
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: root.slotTapped(slotItem.slot)
            }
        }
    }
    FloatingButton {
        objectName: "newTakeAway"
        label: "new take-away order"
        icon.source: Icons.url("cart_plus")
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        onClicked: root.newOrder()
    }
}
