// "Select Assigned Table": the assigned-tables view in a dialog, closed by the check-mark button.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import "../components"
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

FlatDialog {
    id: dialog
    objectName: "assignedTablesDialog"
    modal: true
    closePolicy: Popup.CloseOnEscape
    x: 0
    y: 0
    width: parent ? parent.width : 800
    height: parent ? parent.height : 600

    contentItem: Loader {
        active: dialog.visible
        sourceComponent: AssignTableSetting {}
    }
    FloatingButton {
        objectName: "closeAssignedTables"
        parent: dialog.contentItem
        label: "close dialog"
        icon.source: Icons.url("check")
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        Material.accent: AppTheme.danger
        onClicked: dialog.close()
    }
}
