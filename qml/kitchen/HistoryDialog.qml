// The kitchen history: one card per current order with an entry for this device's kitchen
// printers, served or not, in the order of each order's first entry. A timer mark while the
// order still waits in the kitchen, a done mark once not; a tap opens the order's entries.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../components/Icons.js" as Icons

FlatDialog {
    id: dialog
    property bool phone: false

    objectName: "historyDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: "History"
    width: Math.min(600, parent ? parent.width - 16 : 600)
    height: parent ? parent.height - 32 : 600

    function openEntries(orderId, tableName) {
        entriesComponent.createObject(dialog.parent, { tableName: tableName, orderId: orderId, phone: dialog.phone })
    }

    contentItem: ListView {
        objectName: "historyList"
        clip: true
        spacing: 6
        model: KitchenHistoryModel { store: Store }
        ScrollIndicator.vertical: ScrollIndicator {}
        delegate: HistoryCard {
            onOpened: (orderId, tableName) => dialog.openEntries(orderId, tableName)
        }
    }

    // On a phone the dialog fills the screen and no tap outside is left to close it.
    footer: RowLayout {
        Item { Layout.fillWidth: true }
        AppToolButton {
            objectName: "historyClose"
            label: "close dialog"
            icon.source: Icons.url("close")
            icon.width: 30
            icon.height: 30
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            onClicked: dialog.close()
        }
    }

    Component {
        id: entriesComponent
        HistoryEntriesDialog {
            id: entries
            Component.onCompleted: entries.open()
            onClosed: entries.destroy()
        }
    }
}
