// "Select Order": the open orders of a table, one expandable row each with its items; the arrow
// at a row's end takes that order. A tap outside, Escape or the back key close it without a
// choice.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../components/Icons.js" as Icons

FlatDialog {
    id: dialog
    objectName: "selectOrderDialog"
    // The flow that asked; the dialog answers it when it closes.
    property TableEntryFlow flow: null
    property int askId: 0
    property var orders: []

    function ask(id: int, tableId: real) {
        askId = id
        orders = flow ? flow.openOrders(tableId) : []
        open()
    }

    title: "Select Order"
    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    // 550 wide where the window has room (its opener is an item without a size); the content's
    // width follows the dialog's, never the other way round.
    width: Math.min(550 + leftPadding + rightPadding, Overlay.overlay ? Overlay.overlay.width - 24 : 600)
    onClosed: if (flow && askId > 0) flow.answer(askId, undefined)

    contentItem: ListView {
        id: list
        implicitHeight: 400
        clip: true
        model: dialog.orders
        delegate: ColumnLayout {
            id: row
            required property var modelData
            required property int index
            property bool expanded: false
            width: list.width
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                ItemDelegate {
                    objectName: "orderRow_" + row.index
                    Layout.fillWidth: true
                    text: row.modelData.title
                    font.capitalization: Font.MixedCase
                    Accessible.name: text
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
                    id: line
                    required property var modelData
                    Layout.leftMargin: 32
                    Layout.bottomMargin: 4
                    Label { text: line.modelData.name; font.pixelSize: 16 }
                    Label { text: "qty: " + line.modelData.quantity; opacity: 0.7 }
                }
            }
        }
    }
}
