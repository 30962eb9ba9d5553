// The order page ("/order"): the layout, cart and connection switches, the menu-group bar, and
// beside each other the menu of the chosen group (picture grid, or a plain list that adds at
// once) and the cart panel.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../link"
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

Page {
    id: page
    objectName: "OrderPage"
    property string pageKey
    title: ""

    readonly property bool mobile: Screens.isMobileDevice(width, height)
    // Beside the menu a third of the page, as the order screen's cart column, but never narrower
    // than its lines and send button need; a phone has no room for both, so there the cart takes
    // the row while it is shown.
    readonly property real cartWidth: mobile ? width : Math.max(360, Math.round(width / 3))
    // The menu view of the moment. The views come from files of their own: on Qt 6.4 a Loader
    // refuses the components of a file whose components are bound to it.
    readonly property url menuView: Store.selectMenuGroupId === undefined ? Qt.resolvedUrl("../menu/MenuProgress.qml")
                                    : Store.isShowGrid ? Qt.resolvedUrl("../menu/GridMenus.qml")
                                    : Qt.resolvedUrl("../menu/PlainMenuList.qml")
    onMenuViewChanged: showMenuView()
    Component.onCompleted: showMenuView()

    function showMenuView() {
        menuArea.setSource(menuView, Store.selectMenuGroupId === undefined ? {} : { items: groupItems })
    }

    header: ToolBar {
        // The style's bar colour and its white icons fade on a light page under the software
        // renderer: the bar is drawn here and its icons take the page's text colour.
        Material.foreground: page.Material.foreground
        background: Rectangle {
            color: AppTheme.of(page.Material.theme).toolBar
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: AppTheme.of(page.Material.theme).toolBarEdge
            }
        }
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
            LinkIndicator {
                label: Store.isConnected ? "connected" : "not connected, reload the table's orders"
                icon.width: 24
                icon.height: 24
                connectedColor: page.Material.foreground
                offlineColor: page.Material.foreground
                onTapped: {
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
                background: ButtonCategoryDecoration { decorationColor: AppTheme.staffMenuGroupMark; selected: groupTab.selected }
                // The store action comes with the order screen (the same tap there).
                onClicked: Store.selectMenuGroup(mMenuGroupID)
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: AppTheme.outline
        }
        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true

            Loader {
                id: menuArea
                objectName: "menuArea"
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                width: body.width - (cartPanel.visible ? cartPanel.width : 0)
                // Hidden under the cart on a phone: nothing to keep alive there.
                active: width > 0
                visible: active
            }
            Loader {
                id: cartPanel
                objectName: "cartPanel"
                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                width: Math.min(page.cartWidth, body.width)
                visible: Store.isShowCart
                active: visible
                source: "OrderCartPanel.qml"
            }
            Rectangle {
                visible: cartPanel.visible && menuArea.visible
                anchors { right: cartPanel.left; top: parent.top; bottom: parent.bottom }
                width: 1
                color: AppTheme.outline
            }
        }
    }
}
