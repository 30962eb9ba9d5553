// One order of the history: its entries for the kitchen, served or not, and a check-mark button
// that closes the dialog.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../components/Icons.js" as Icons

FlatDialog {
    id: dialog
    property string tableName
    property var orderId
    property bool phone: false

    objectName: "historyEntriesDialog"
    anchors.centerIn: parent
    modal: true
    title: "table: " + tableName
    width: Math.min(500 + leftPadding + rightPadding, parent ? parent.width - 16 : 540)
    height: Math.min(implicitHeight, parent ? parent.height - 32 : 600)

    contentItem: OrderEntryList {
        implicitHeight: Math.max(contentHeight, 80)
        orderId: dialog.orderId
        waitingOnly: false
        fromHistory: true
        phone: dialog.phone
    }
    footer: RowLayout {
        Item { Layout.fillWidth: true }
        AppToolButton {
            objectName: "historyEntriesClose"
            label: "close dialog"
            icon.source: Icons.url("check")
            icon.width: 30
            icon.height: 30
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            onClicked: dialog.close()
        }
    }
}
