// The table map's order-change drawer (left side): the kitchen orders that still have items to
// serve, as the kitchen's order tiles, and the order history. Its content is made only while it
// is open.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../kitchen"
import "../components/Icons.js" as Icons

Drawer {
    id: drawer
    objectName: "orderChangeDrawer"
    edge: Qt.LeftEdge
    // Takes the keyboard when open, so that Escape closes it rather than leaving the page.
    focus: true
    width: Math.min(420, parent ? parent.width * 0.9 : 420)
    height: parent ? parent.height : 600

    Loader {
        anchors.fill: parent
        active: drawer.visible
        sourceComponent: ColumnLayout {
            spacing: 0
            ToolBar {
                Layout.fillWidth: true
                Label {
                    anchors.centerIn: parent
                    text: "order changes"
                    font.pixelSize: 20
                }
                AppToolButton {
                    objectName: "orderChangeHistory"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    label: "order history"
                    icon.source: Icons.url("history")
                    onClicked: historyLoader.active = true
                }
            }
            ListView {
                objectName: "orderChangeList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: KitchenTileModel { store: Store }
                delegate: Item {
                    id: row
                    required property int index
                    required property var orderId
                    required property string tableName
                    required property bool orderChecked
                    required property bool seenAny
                    required property int waitingCount
                    required property int total
                    required property date waitingSince
                    required property var waitingIds
                    required property bool hasWaiting
                    width: ListView.view.width
                    // An order with nothing left to serve keeps an empty row.
                    height: hasWaiting ? 200 : 0
                    OrderListTile {
                        anchors.fill: parent
                        anchors.margins: 4
                        variant: OrderListTile.TableMapDrawer
                        index: row.index
                        orderId: row.orderId
                        tableName: row.tableName
                        orderChecked: row.orderChecked
                        seenAny: row.seenAny
                        waitingCount: row.waitingCount
                        total: row.total
                        waitingSince: row.waitingSince
                        waitingIds: row.waitingIds
                        hasWaiting: row.hasWaiting
                    }
                }
            }
        }
    }

    Loader {
        id: historyLoader
        active: false
        sourceComponent: HistoryDialog {
            Component.onCompleted: open()
            onClosed: Qt.callLater(() => { historyLoader.active = false })
        }
    }
}
