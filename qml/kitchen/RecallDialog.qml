// The last orders served on this device, newest first: each with its table, when it was served
// here and how many entries; a tap makes that order's served entries wait again and closes the
// list.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.impl
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

FlatDialog {
    id: dialog
    property ServedOrdersModel model: null
    property bool phone: false

    objectName: "recallDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: "Served orders"
    width: Math.min(600, parent ? parent.width - 16 : 600)
    height: Math.min(implicitHeight, parent ? parent.height - 32 : 600)

    contentItem: ListView {
        objectName: "recallList"
        implicitHeight: Math.max(contentHeight, 64)
        clip: true
        spacing: 6
        model: dialog.model
        ScrollIndicator.vertical: ScrollIndicator {}
        delegate: ItemDelegate {
            id: row
            required property var orderId
            required property string tableName
            required property string servedTime
            required property int entryCount
            required property bool recalling
            readonly property string entriesText: entryCount === 1 ? "1 entry" : entryCount + " entries"

            objectName: "servedOrder_" + orderId
            width: ListView.view ? ListView.view.width : implicitWidth
            enabled: !recalling
            Accessible.role: Accessible.Button
            Accessible.name: "recall table: " + tableName
            Accessible.description: "order " + orderId + ", served " + servedTime + ", " + entriesText
                                    + (recalling ? ", recall under way" : "")
            Accessible.onPressAction: clicked()
            onClicked: {
                Util.hapticResponse()
                dialog.model.recall(orderId)
                dialog.close()
            }

            background: Rectangle {
                radius: 5
                color: "transparent"
                border.width: 1
                border.color: AppTheme.outline
            }
            contentItem: RowLayout {
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: "table: " + row.tableName
                        font.pixelSize: 20
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        text: "order " + row.orderId + " · served " + row.servedTime + " · " + row.entriesText
                        elide: Text.ElideRight
                    }
                }
                IconImage {
                    source: Icons.url("replay")
                    color: row.Material.foreground
                    sourceSize { width: 28; height: 28 }
                }
            }
        }
    }

    footer: RowLayout {
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            visible: dialog.model && dialog.model.count === 0
            text: "Nothing served on this device to recall"
            wrapMode: Text.WordWrap
        }
        Item { Layout.fillWidth: true }
        AppToolButton {
            objectName: "recallClose"
            label: "close dialog"
            icon.source: Icons.url("close")
            icon.width: 30
            icon.height: 30
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            onClicked: dialog.close()
        }
    }
}
