// The table map's order-change drawer (left side): the kitchen orders that still have items to
// serve. Its content is made only while it is open.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core

Drawer {
    id: drawer
    objectName: "orderChangeDrawer"
    edge: Qt.LeftEdge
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
            }
            ListView {
                objectName: "orderChangeList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: OrderChangeModel { store: Store }
                delegate: OrderChangeTilePlaceholder { width: ListView.view.width }
            }
        }
    }
}
