// Stand-in for the menu view GridStaffMenus: the items as plain tiles; a tap puts one into the cart.
import QtQuick
import QtQuick.Controls
import Tabivo.Core

GridView {
    id: view
    property var items
    model: items
    clip: true
    cellWidth: width / 3
    cellHeight: 80
    delegate: ItemDelegate {
        required property var model
        objectName: "menuItem_" + model.mMenuItemID
        width: view.cellWidth
        height: view.cellHeight
        text: model.mName
        Accessible.name: text
        Accessible.onPressAction: clicked()
        onClicked: Store.addItemToCart(model.mMenuItemID)
    }
}
