// The order page ("/order"): the layout, cart and connection switches, the menu-group bar, and
// beside each other the menu of the chosen group (picture grid, or a plain list that adds at
// once) and the cart panel.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../menu"
import "../components/Icons.js" as Icons
import "../menu/MenuFlows.js" as MenuFlows

Page {
    id: page
    objectName: "OrderPage"
    property string pageKey
    title: ""

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: page.title
            }
            AppToolButton {
                objectName: "layoutSwitch"
                label: Store.isShowGrid ? "show as list" : "show as grid"
                icon.source: Icons.url(Store.isShowGrid ? "view_list" : "view_grid")
                icon.width: 24
                icon.height: 24
                onClicked: Store.switchListGird(!Store.isShowGrid)
            }
            AppToolButton {
                objectName: "cartSwitch"
                label: Store.isShowCart ? "hide cart" : "show cart"
                icon.source: Icons.url(Store.isShowCart ? "cart_off" : "cart")
                icon.width: 24
                icon.height: 24
                onClicked: Store.setShowCart(!Store.isShowCart)
            }
            AppToolButton {
                objectName: "connectionButton"
                label: Store.isConnected ? "connected" : "not connected, reload the table's orders"
                icon.source: Icons.url(Store.isConnected ? "wifi" : "wifi_off")
                icon.width: 24
                icon.height: 24
                onClicked: {
                    if (!Store.isConnected)
                        Store.qml_getCurrentTableOrders(Store.selectTableId)
                }
            }
        }
    }

    MenuItemsModel {
        id: groupItems
        store: Store
        groupId: Store.selectMenuGroupId
        kioskFilter: true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: groupBar
            objectName: "menuGroupBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            orientation: ListView.Horizontal
            clip: true
            model: Store.menuGroupsModel
            delegate: ItemDelegate {
                id: groupTab
                required property var mMenuGroupID
                required property string mName
                readonly property bool selected: Store.selectMenuGroupId === mMenuGroupID
                objectName: "menuGroup_" + mMenuGroupID
                height: groupBar.height
                text: mName
                font.capitalization: Font.MixedCase
                font.bold: selected
                Accessible.name: mName
                Accessible.description: selected ? "selected" : ""
                Accessible.onPressAction: clicked()
                background: ButtonCategoryDecoration { decorationColor: "#7C4DFF"; selected: groupTab.selected }
                // The store action comes with the order screen (the same tap there).
                onClicked: Store.selectMenuGroup(mMenuGroupID)
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#9E9E9E"
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Loader {
                id: menuArea
                objectName: "menuArea"
                Layout.fillWidth: true
                Layout.fillHeight: true
                // Takes what the cart panel leaves, whatever its content would like.
                Layout.preferredWidth: 1
                Layout.minimumWidth: 0
                sourceComponent: Store.selectMenuGroupId === undefined ? waiting
                                 : Store.isShowGrid ? pictureGrid : plainList
            }
            // The cart view goes here; until then, the room it takes.
            Item {
                objectName: "cartPanel"
                visible: Store.isShowCart
                Layout.fillHeight: true
                implicitWidth: Math.round(page.width / 3)
                Layout.minimumWidth: implicitWidth
                Layout.maximumWidth: implicitWidth
            }
        }
    }

    Component {
        id: waiting
        Item {
            BusyIndicator {
                objectName: "menuProgress"
                anchors.centerIn: parent
                running: true
            }
        }
    }
    Component {
        id: pictureGrid
        GridMenus { items: groupItems }
    }
    Component {
        id: plainList
        ListView {
            id: list
            objectName: "plainMenuList"
            clip: true
            model: groupItems
            ScrollBar.vertical: ScrollBar {}
            delegate: ItemDelegate {
                id: row
                required property var menuItemId
                required property string defaultName
                required property string priceText
                required property string accessibleDescription
                objectName: "plainRow_" + menuItemId
                width: ListView.view.width
                Accessible.role: Accessible.Button
                Accessible.name: defaultName + ", " + priceText
                Accessible.description: accessibleDescription
                Accessible.onPressAction: clicked()
                contentItem: RowLayout {
                    Label {
                        objectName: "plainName"
                        Layout.fillWidth: true
                        text: row.defaultName
                        elide: Text.ElideRight
                    }
                    Label { text: row.priceText }
                }
                // Straight into the cart with quantity 1: no item details, no stock check.
                onClicked: MenuFlows.buttonAddToCartEvent(list, menuItemId, 1.0)
            }
        }
    }
}
