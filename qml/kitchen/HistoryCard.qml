// One order of the kitchen history: its id, its table, when it was opened, and a timer mark while
// it still waits in the kitchen or a done mark once not. `opened` asks for its entries.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

ItemDelegate {
    id: card
    required property var orderId
    required property string tableName
    required property string openTime
    required property bool waiting
    signal opened(var orderId, string tableName)

    objectName: "historyCard_" + orderId
    width: ListView.view ? ListView.view.width : implicitWidth
    Accessible.role: Accessible.Button
    Accessible.name: "table: " + tableName
    Accessible.description: "order " + orderId + ", " + openTime + ", " + (waiting ? "waiting" : "done")
    Accessible.onPressAction: clicked()
    onClicked: opened(orderId, tableName)

    background: Rectangle {
        radius: 5
        color: "transparent"
        border.width: 1
        border.color: AppTheme.outline
    }
    contentItem: RowLayout {
        spacing: 12
        Label {
            text: card.orderId
            font.pixelSize: 20
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: "table: " + card.tableName
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                text: card.openTime
                wrapMode: Text.WordWrap
            }
        }
        IconImage {
            objectName: card.waiting ? "waitingMark" : "doneMark"
            source: Icons.url(card.waiting ? "timer" : "check")
            color: card.waiting ? AppTheme.danger : AppTheme.success
            sourceSize { width: 28; height: 28 }
        }
    }
}
