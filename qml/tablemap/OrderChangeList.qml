// The order-change drawer's content: its title bar with the history button and the kitchen orders
// that still have items to serve, as the kitchen's order tiles (an order with nothing left to
// serve keeps an empty row).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../kitchen"
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

ColumnLayout {
    id: content
    spacing: 0
    signal historyRequested()

    ToolBar {
        objectName: "orderChangeBar"
        Layout.fillWidth: true
        // Its title and button are placed by anchors, which give the bar no height of its own.
        Layout.preferredHeight: 56
        // A bar of its own, dark in either theme like the table map's, under its white title
        // and icon (inside the drawer the style's bar took the drawer's white).
        background: Rectangle { color: AppTheme.appBar }
        Label {
            objectName: "orderChangeTitle"
            anchors.centerIn: parent
            text: "order changes"
            color: AppTheme.onAccent
            font.pixelSize: 20
        }
        AppToolButton {
            objectName: "orderChangeHistory"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            label: "order history"
            icon.source: Icons.url("history")
            icon.color: AppTheme.onAccent
            onClicked: content.historyRequested()
        }
    }
    ListView {
        id: list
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
            width: list.width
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
