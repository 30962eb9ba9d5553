// The tables of the selected group: 64 cells, 8 per row, by position; on phones that ignore the
// stored layout one cell per table, `compactColumns` per row. `assignedView` switches the
// borders from the table's state to whether it is assigned to this device.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabivo.Core

Item {
    id: root
    objectName: "tableGrid"
    property bool listen: true
    property bool assignedView: false
    property int compactColumns: 8
    readonly property bool portrait: Screens.isPortrait(Window.width, Window.height)
    readonly property bool compact: Screens.isMobileDevice(Window.width, Window.height) && Store.ignoreTalbeLayout
    readonly property int cellSize: portrait ? 95 : 125
    readonly property int cellMargin: portrait ? 3 : 5
    readonly property int columns: compact ? compactColumns : 8
    signal tableTapped(var tableId)

    implicitWidth: listen ? columns * (cellSize + 2 * cellMargin) : 600

    BusyIndicator {
        anchors.centerIn: parent
        running: Store.selectTableGroupId === undefined || Store.selectTableGroupId === null
        visible: running
    }

    // Cells keep their size; a grid wider than its box (8 columns in a 600-wide picker or on a
    // phone) scrolls sideways instead of squeezing the tables into slivers.
    Flickable {
        id: sideways
        anchors.fill: parent
        clip: true
        contentWidth: grid.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.horizontal: ScrollBar { policy: sideways.contentWidth > sideways.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

        GridView {
            id: grid
            objectName: "tableGridView"
            width: root.columns * cellWidth
            height: sideways.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            cellWidth: root.cellSize + 2 * root.cellMargin
            cellHeight: root.cellSize + 2 * root.cellMargin
            model: TableGridModel {
                store: Store
                groupId: Store.selectTableGroupId
                compact: root.compact
            }
            delegate: Item {
                id: slot
                required property int index
                required property bool hasTable
                required property var tableId
                required property string name
                required property string border
                required property bool assigned
                width: grid.cellWidth
                height: grid.cellHeight
                TableCell {
                    objectName: slot.hasTable ? "table_" + slot.tableId : "emptyCell_" + slot.index
                    visible: slot.hasTable
                    anchors.fill: parent
                    anchors.margins: root.cellMargin
                    name: slot.name
                    state_: root.assignedView ? (slot.assigned ? "assigned" : "none") : slot.border
                    onTapped: root.tableTapped(slot.tableId)
                }
            }
        }
    }
}
