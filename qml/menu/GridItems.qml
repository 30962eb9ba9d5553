// The content of one picture tile: a gap, the picture (or the placeholder), the name on one line
// (struck through when out of stock) and the price text.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

Column {
    id: tile
    property var itemId
    property string name
    property string priceText
    property bool outOfStock: false
    property bool hasPicture: false
    // On a phone the picture box is smaller.
    property bool mobile: false

    readonly property int pictureSide: mobile ? 80 : 120
    // Where the picture flies from into the item details.
    readonly property alias picture: pictureBox

    Item { width: 1; height: 20 }
    MenuPicture {
        id: pictureBox
        objectName: "tilePicture"
        anchors.horizontalCenter: parent.horizontalCenter
        width: tile.pictureSide
        height: tile.pictureSide
        itemId: tile.itemId
        // Without picture bytes the placeholder shows, with no mark over it.
        outOfStock: tile.outOfStock && tile.hasPicture
    }
    Item { width: 1; height: 10 }
    Label {
        objectName: "tileName"
        width: tile.width
        text: tile.name
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        font.strikeout: tile.outOfStock
    }
    Item { width: 1; height: 8 }
    Label {
        objectName: "tilePrice"
        width: tile.width
        text: tile.priceText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }
}
