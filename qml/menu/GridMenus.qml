// The picture grid of a menu group: 3 columns in portrait, 4 in landscape, tiles shaped by the
// window's shortest side. A tap on a tile opens the item details.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabivo.Core
import "MenuFlows.js" as MenuFlows

GridView {
    id: grid
    objectName: "gridMenus"
    // A MenuItemsModel.
    property var items
    // The application window's size decides the tile shapes; tests may set it.
    property real windowWidth: Window.width
    property real windowHeight: Window.height

    readonly property int columns: MenuRules.pictureColumns(windowWidth, windowHeight)
    readonly property real tileRatio: MenuRules.pictureTileRatio(windowWidth, windowHeight)
    readonly property bool mobile: Screens.isMobileDevice(windowWidth, windowHeight)

    model: items
    clip: true
    cellWidth: Math.floor(width / columns)
    cellHeight: cellWidth / tileRatio
    // Half a screen kept above and below: one screen of look-ahead in all, so pictures are
    // decoded before they scroll in while the memory stays near two screens of pictures.
    cacheBuffer: Math.max(0, height / 2)
    ScrollBar.vertical: ScrollBar {}

    delegate: ItemDelegate {
        id: tile
        required property var menuItemId
        required property string name
        required property string priceText
        required property bool outOfStock
        required property bool hasPicture
        required property string accessibleName
        required property string accessibleDescription
        objectName: "menuTile_" + menuItemId
        width: grid.cellWidth
        height: grid.cellHeight
        padding: 4
        Accessible.role: Accessible.Button
        Accessible.name: accessibleName
        Accessible.description: accessibleDescription
        Accessible.onPressAction: clicked()
        background: MenuCard {
            anchors.fill: parent
            anchors.margins: 4
            pressed: tile.down
        }
        contentItem: GridItems {
            id: content
            itemId: tile.menuItemId
            name: tile.name
            priceText: tile.priceText
            outOfStock: tile.outOfStock
            hasPicture: tile.hasPicture
            mobile: grid.mobile
        }
        onClicked: MenuFlows.showItemDetails(grid, menuItemId, content.picture)
    }
}
