// The plain list of a menu group: name and price per row; a tap puts the dish straight into the
// cart with quantity 1 (through the required-modifier dialog when it needs one).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "MenuFlows.js" as MenuFlows

ListView {
    id: list
    objectName: "plainMenuList"
    // A MenuItemsModel.
    property var items

    model: items
    clip: true
    ScrollBar.vertical: ScrollBar {}
    delegate: ItemDelegate {
        id: row
        required property var menuItemId
        required property string defaultName
        required property string priceText
        required property string accessibleDescription
        objectName: "plainRow_" + menuItemId
        width: list.width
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
