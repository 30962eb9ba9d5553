// Which tables this device looks after: all of them, or the ones ticked in the grid. A tap on
// a table adds it to the assigned tables or takes it out again.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../AppTheme.js" as AppTheme

ColumnLayout {
    objectName: "assignTableSetting"
    spacing: 0

    TableGroupBar { Layout.fillWidth: true }
    Rectangle { Layout.fillWidth: true; height: 1; color: AppTheme.divider }
    OptionSwitch {
        objectName: "selectAll"
        Layout.fillWidth: true
        text: "Select All"
        checked: Store.assignAllTable
        onToggled: Store.setAssignAllTable(checked)
    }
    TableGrid {
        objectName: "assignGrid"
        Layout.fillWidth: true
        Layout.fillHeight: true
        assignedView: true
        compactColumns: 4
        onTableTapped: tableId => Store.toggleAssignedTable(tableId)
    }
}
