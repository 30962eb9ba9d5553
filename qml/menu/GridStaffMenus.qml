// The text grid for staff: 4 columns of cards in each dish's own colours with its name, sub-name
// and "$" price. A tap gives feedback, then adds the dish at once when the device skips the item
// details (even out of stock), or opens the item details.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabivo.Core
import "MenuFlows.js" as MenuFlows

GridView {
    id: grid
    objectName: "gridStaffMenus"
    property var items
    property real windowWidth: Window.width
    property real windowHeight: Window.height

    readonly property real tileRatio: MenuRules.staffTileRatio(windowWidth, windowHeight)

    model: items
    clip: true
    cellWidth: Math.floor(width / 4)
    cellHeight: cellWidth / tileRatio
    cacheBuffer: Math.max(0, height)
    ScrollBar.vertical: ScrollBar {}

    delegate: ItemDelegate {
        id: tile
        required property var menuItemId
        required property string name
        required property string subName
        required property string priceText
        required property bool outOfStock
        required property var fontColor
        required property var buttonColor
        required property string accessibleName
        required property string accessibleDescription
        readonly property color textColour: fontColor !== undefined ? fontColor : palette.buttonText
        objectName: "staffTile_" + menuItemId
        width: grid.cellWidth
        height: grid.cellHeight
        padding: 6
        Accessible.role: Accessible.Button
        Accessible.name: accessibleName
        Accessible.description: accessibleDescription
        Accessible.onPressAction: clicked()
        background: Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: 10
            color: tile.buttonColor !== undefined ? tile.buttonColor : tile.palette.button
            border.width: 1
            border.color: Qt.darker(color, 1.25)
            opacity: tile.down ? 0.8 : 1.0
        }
        contentItem: Column {
            spacing: 2
            Item { width: 1; height: Math.max(0, (parent.height - 3 * 22) / 2) }
            Repeater {
                model: [
                    { key: "staffName", text: tile.name, strike: tile.outOfStock },
                    { key: "staffSubName", text: tile.subName, strike: false },
                    { key: "staffPrice", text: "$" + tile.priceText, strike: false },
                ]
                Label {
                    required property var modelData
                    objectName: modelData.key
                    // The tile's own width: a delegate's parent is gone while the grid tears it down.
                    width: tile.availableWidth
                    text: modelData.text
                    color: tile.textColour
                    font.strikeout: modelData.strike
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
        onClicked: {
            Util.hapticResponse()
            if (Store.doNotPopUpMenuDetails)
                MenuFlows.buttonAddToCartEvent(grid, menuItemId, 1.0)
            else
                MenuFlows.showItemDetails(grid, menuItemId, null)
        }
    }
}
