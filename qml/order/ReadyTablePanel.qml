// The waiting kiosk: the store name and a tile with the table's name that calls staff.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabivo.Core
import "../AppTheme.js" as AppTheme

Item {
    id: panel
    objectName: "readyTablePanel"
    property string tableName
    signal callStaff()

    Column {
        anchors.centerIn: parent
        width: 350
        height: 400
        spacing: 40
        Label {
            objectName: "readyStoreName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Store.storeName
            color: AppTheme.onAccent
            font.pixelSize: 25
        }
        AbstractButton {
            objectName: "readyTableTile"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 200
            Accessible.role: Accessible.Button
            Accessible.name: "Table: " + panel.tableName
            Accessible.description: "call staff"
            Accessible.onPressAction: clicked()
            onClicked: panel.callStaff()
            background: Rectangle {
                radius: 20
                gradient: Gradient {
                    GradientStop { position: 0.0; color: AppTheme.readyFrom }
                    GradientStop { position: 1.0; color: AppTheme.readyTo }
                }
            }
            contentItem: Label {
                text: "Table: " + panel.tableName
                color: AppTheme.onAccent
                font.pixelSize: 22
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
            }
        }
    }
}
