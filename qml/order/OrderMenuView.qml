// The order screen's menu view in its three layouts: the main column alone (staff, mobile kiosk),
// POS mode's group grid, main column and cart side by side (2 : 6 : 3), and the large kiosk's
// vertical group bar beside the main column (1 : 5).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tabivo.Core
import "../cart"
import "../AppTheme.js" as AppTheme

Item {
    id: view
    objectName: "orderMenuView"
    property bool kiosk: false
    property bool mobile: false
    property bool posMode: false
    property string tableName
    property string customerCount
    readonly property bool largeKiosk: kiosk && !mobile
    signal menuPressed()
    signal exitPressed()
    signal tagPressed()
    signal customerCountPressed()
    signal cartPressed()
    // From the cart beside the menu in POS mode.
    signal cartMessage(string text, int duration, string actionText, var action)
    signal cartStepBack()
    // A sent line of the cart was tapped: its menu item.
    signal itemDetailsRequested(var menuItemId)

    RowLayout {
        anchors.fill: parent
        spacing: 0
        SideMenuGroupGrid {
            visible: view.posMode
            Layout.fillHeight: true
            Layout.preferredWidth: view.width * 2 / 11
        }
        MenuGroupBar {
            visible: view.largeKiosk
            vertical: true
            Layout.fillHeight: true
            Layout.topMargin: 70
            Layout.preferredWidth: view.width / 6
        }
        ColumnLayout {
            objectName: "mainColumn"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: view.posMode ? view.width * 6 / 11 : view.width * 5 / 6
            spacing: 0
            MenuGroupBar {
                visible: view.kiosk ? view.mobile : (!view.posMode && !Store.showAllmenuGroup)
                Layout.fillWidth: true
                Layout.preferredHeight: 60
            }
            MenuGroupChips {
                id: chips
                visible: !view.kiosk && !view.posMode && Store.showAllmenuGroup
                mobile: view.mobile
                Layout.fillWidth: true
                Layout.preferredHeight: chips.groupCount >= 11 ? 200 : 150
            }
            BestSellerBar {
                visible: view.kiosk && count > 0
                Layout.fillWidth: true
                Layout.preferredHeight: 60
            }
            MessageArea {
                kiosk: view.kiosk
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
            }
            ItemPanel {
                kiosk: view.kiosk
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Rectangle { Layout.fillWidth: true; height: 1; color: AppTheme.hairlineOnDark }
            ButtonBar {
                kiosk: view.kiosk
                posMode: view.posMode
                tableName: view.tableName
                customerCount: view.customerCount
                Layout.fillWidth: true
                // A layout inside a layout fills its height by default: the items take the rest.
                Layout.fillHeight: false
                Layout.preferredHeight: 45
                onMenuPressed: view.menuPressed()
                onExitPressed: view.exitPressed()
                onTagPressed: view.tagPressed()
                onCustomerCountPressed: view.customerCountPressed()
                onCartPressed: view.cartPressed()
            }
        }
        Item {
            objectName: "posCart"
            visible: view.posMode
            Layout.fillHeight: true
            Layout.preferredWidth: view.width * 3 / 11
            // At most one cart, and only in POS mode (a Loader refuses bound components on Qt 6.4).
            Repeater {
                model: view.posMode ? 1 : 0
                delegate: CartList {
                    anchors.fill: parent
                    posMode: true
                    onMessage: (text, duration, actionText, action) => view.cartMessage(text, duration, actionText, action)
                    onStepBack: view.cartStepBack()
                    onItemDetailsRequested: menuItemId => view.itemDetailsRequested(menuItemId)
                }
            }
        }
    }
}
