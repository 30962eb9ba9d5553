// The picture list: a row per dish with its picture (none when it has none), name, description
// and price. A tap opens the item details.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "MenuFlows.js" as MenuFlows

ListView {
    id: list
    objectName: "listMenus"
    property var items

    model: items
    clip: true
    cacheBuffer: Math.max(0, height)
    ScrollBar.vertical: ScrollBar {}

    delegate: ItemDelegate {
        id: row
        required property var menuItemId
        required property string name
        required property string description
        required property string priceText
        required property bool outOfStock
        required property bool hasPicture
        required property string accessibleName
        required property string accessibleDescription
        objectName: "menuRow_" + menuItemId
        width: ListView.view.width
        height: Math.max(88, implicitHeight)
        Accessible.role: Accessible.Button
        Accessible.name: accessibleName
        Accessible.description: accessibleDescription
        Accessible.onPressAction: clicked()
        contentItem: RowLayout {
            spacing: 16
            MenuPicture {
                id: picture
                objectName: "rowPicture"
                visible: row.hasPicture
                Layout.preferredWidth: 72
                Layout.preferredHeight: 72
                itemId: row.hasPicture ? row.menuItemId : undefined
                outOfStock: row.outOfStock
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "rowTitle"
                    Layout.fillWidth: true
                    text: row.name
                    font.pixelSize: 16
                    font.strikeout: row.outOfStock
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "rowSubtitle"
                    Layout.fillWidth: true
                    text: row.description
                    visible: text !== ""
                    opacity: 0.7
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                }
            }
            Label {
                objectName: "rowPrice"
                text: row.priceText
            }
        }
        onClicked: MenuFlows.showItemDetails(list, menuItemId, row.hasPicture ? picture : null)
    }
}
