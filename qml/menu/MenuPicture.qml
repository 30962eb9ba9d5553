// A dish's picture from the menu picture provider, decoded at the box's size, cropped to fill it,
// with "Out of stock" in bold over it when the dish is out of stock.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabivo.Core
import "../AppTheme.js" as AppTheme

Item {
    id: box
    property var itemId
    property bool outOfStock: false
    // The size the picture is decoded at: the box's own, unless set. A picture that grows in an
    // animation asks for its final size once instead of a new decoding every frame.
    property size decodeSize: Qt.size(width, height)

    clip: true
    Image {
        objectName: "picture"
        anchors.fill: parent
        source: box.itemId === undefined ? "" : MenuPictures.url(box.itemId, MenuPictures.revision)
        sourceSize { width: box.decodeSize.width; height: box.decodeSize.height }
        fillMode: Image.PreserveAspectCrop
        // The provider keeps its own cache by id and size; a second one here would double it.
        cache: false
        asynchronous: true
    }
    Label {
        objectName: "outOfStockMark"
        anchors.fill: parent
        visible: box.outOfStock
        text: "Out of stock"
        font.bold: true
        // A small picture takes the words in a smaller size rather than cutting them.
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        color: AppTheme.onPicture
        style: Text.Outline
        styleColor: AppTheme.onPictureOutline
    }
}
