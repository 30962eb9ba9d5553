// The bar under the items: the kiosk's menu button or the staff exit, the table tag button, the
// table's name, the customer count, the connection (staff only: a guest has no use for it), and the
// cart button with its badge.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../link"
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

RowLayout {
    id: bar
    objectName: "buttonBar"
    property bool kiosk: false
    property bool posMode: false
    property string tableName
    property string customerCount
    signal menuPressed()
    signal exitPressed()
    signal tagPressed()
    signal customerCountPressed()
    signal cartPressed()

    spacing: 0

    AppToolButton {
        objectName: bar.kiosk ? "openCustomerMenu" : "exitTable"
        Layout.preferredWidth: 48
        Layout.fillHeight: true
        label: bar.kiosk ? "Open navigation menu" : "exit table"
        icon.source: Icons.url(bar.kiosk ? "menu" : "exit")
        icon.color: AppTheme.onAccent
        icon.width: bar.kiosk ? 24 : 35
        icon.height: bar.kiosk ? 24 : 35
        onClicked: {
            Util.hapticResponse()
            bar.kiosk ? bar.menuPressed() : bar.exitPressed()
        }
    }
    Item { Layout.fillWidth: true }
    AppToolButton {
        id: tagButton
        objectName: "tableTagButton"
        visible: Store.appType === Tabivo.App_type.staffOrder
        label: "table tag"
        icon.source: Icons.url(Store.useDelivery ? "scooter" : "notes")
        icon.color: AppTheme.onAccent
        onClicked: bar.tagPressed()
    }
    Item { Layout.fillWidth: true; visible: tagButton.visible }
    Label {
        objectName: "tableNameText"
        text: "table: " + bar.tableName
        color: AppTheme.onAccent
        font.pixelSize: 16
    }
    Item { Layout.fillWidth: true; visible: countButton.visible }
    AppToolButton {
        id: countButton
        objectName: "customerCountButton"
        visible: Store.useCustomerCount && !bar.kiosk
        label: "customers " + bar.customerCount
        text: bar.customerCount
        display: AbstractButton.TextBesideIcon
        icon.source: Icons.url("people")
        icon.color: AppTheme.onAccent
        palette.buttonText: AppTheme.onAccent
        onClicked: bar.customerCountPressed()
    }
    Item { Layout.fillWidth: true }
    Repeater {
        model: bar.kiosk ? 0 : 1
        delegate: LinkIndicator {
            Layout.fillHeight: true
        }
    }
    AppToolButton {
        objectName: "cartButton"
        visible: !bar.posMode
        Layout.preferredWidth: 60
        Layout.fillHeight: true
        label: "cart, " + Store.getNewOrderCount + " items"
        icon.source: Icons.url("cart")
        icon.color: AppTheme.onAccent
        icon.width: 40
        icon.height: 40
        onClicked: {
            Util.hapticResponse()
            bar.cartPressed()
        }
        Rectangle {
            objectName: "cartBadge"
            // Over the cart icon, which would otherwise hide its figure's right edge.
            z: 1
            anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
            width: Math.max(18, badge.implicitWidth + 6)
            height: 18
            radius: 9
            color: AppTheme.danger // a red dark enough for its small white figure (WCAG 4.5:1)
            Label {
                id: badge
                anchors.centerIn: parent
                text: Store.getNewOrderCount
                color: AppTheme.onAccent
                font.pixelSize: 11
                font.bold: true
            }
        }
    }
}
