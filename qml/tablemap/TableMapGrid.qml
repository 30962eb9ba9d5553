// The tables of the selected group on the table map: 64 cells, 8 per row, by position, or on a
// phone that ignores the stored layout one cell per table. Cells keep their size; a grid wider
// than the page scrolls sideways.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabivo.Core

Item {
    id: root
    objectName: "tableMapGrid"
    readonly property bool portrait: Screens.isPortrait(Window.width, Window.height)
    readonly property bool compact: Screens.isMobileDevice(Window.width, Window.height) && Store.ignoreTalbeLayout
    readonly property int cellSize: portrait ? 95 : 125
    readonly property int cellMargin: portrait ? 3 : 5
    readonly property alias count: cells.count
    signal tableTapped(var tableId)
    signal tableHeld(var tableId)

    Flickable {
        id: sideways
        anchors.fill: parent
        clip: true
        contentWidth: grid.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.horizontal: ScrollBar {
            policy: sideways.contentWidth > sideways.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            Accessible.name: "scroll the tables sideways"
        }

        GridView {
            id: grid
            objectName: "tableMapGridView"
            width: 8 * cellWidth
            height: sideways.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            cellWidth: root.cellSize + 2 * root.cellMargin
            cellHeight: root.cellSize + 2 * root.cellMargin
            model: TableGridModel {
                id: cells
                store: Store
                groupId: Store.selectTableGroupId
                compact: root.compact
                clock: SecondClock
            }
            delegate: Item {
                id: slot
                required property int index
                required property bool hasTable
                required property var tableId
                required property string name
                required property string border
                required property bool opened
                required property string elapsed
                required property string description
                required property bool moveSource
                required property string attention
                required property string attentionText
                width: grid.cellWidth
                height: grid.cellHeight
                TableMapCell {
                    objectName: slot.hasTable ? "table_" + slot.tableId : "emptyCell_" + slot.index
                    visible: slot.hasTable
                    anchors.fill: parent
                    anchors.margins: root.cellMargin
                    name: slot.name
                    border_: slot.border
                    opened: slot.opened
                    elapsed: slot.elapsed
                    stateText: slot.description
                    moveMode: Store.isTableMove
                    moveSource: slot.moveSource
                    attention: slot.attention
                    attentionText: slot.attentionText
                    onClicked: root.tableTapped(slot.tableId)
                    onPressAndHold: root.tableHeld(slot.tableId)
                }
            }
        }
    }
}
