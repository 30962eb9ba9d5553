// "Select Order": the open orders of a table, one expandable row each with its items; the arrow
// at a row's end takes that order. A tap outside closes it without a choice.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../components"
import "../components/Icons.js" as Icons

FlatDialog {
    id: dialog
    objectName: "selectOrderDialog"
    required property QtObject flow
    property int askId: 0
    property var orders: []

    function ask(id, tableId) {
        askId = id
        orders = flow.openOrders(tableId)
        open()
    }

    title: "Select Order"
    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    onClosed: flow.answer(askId, undefined)

    contentItem: ListView {
        implicitWidth: Math.min(550, dialog.parent ? dialog.parent.width - 48 : 550)
        implicitHeight: 400
        clip: true
        model: dialog.orders
        delegate: ColumnLayout {
            id: row
            required property var modelData
            required property int index
            property bool expanded: false
            width: ListView.view.width
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                ItemDelegate {
                    objectName: "orderRow_" + row.index
                    Layout.fillWidth: true
                    text: row.modelData.title
                    font.capitalization: Font.MixedCase
                    Accessible.description: row.expanded ? "expanded" : "collapsed"
                    Accessible.onPressAction: clicked()
                    onClicked: row.expanded = !row.expanded
                }
                AppToolButton {
                    objectName: "chooseOrder_" + row.index
                    label: "open order " + row.modelData.orderId
                    icon.source: Icons.url("arrow_back")
                    rotation: 180
                    onClicked: {
                        dialog.flow.chooseOrder(row.modelData.orderId)
                        dialog.close()
                    }
                }
            }
            Repeater {
                model: row.expanded ? row.modelData.entries : []
                delegate: Column {
                    required property var modelData
                    Layout.leftMargin: 32
                    Label { text: modelData.name; font.pixelSize: 16 }
                    Label { text: "qty: " + modelData.quantity; opacity: 0.7 }
                }
            }
        }
    }
}
