// Stand-in for the picture tile's content GridItems: the item's name.
import QtQuick
import QtQuick.Controls

Label {
    property var item
    text: item ? item.mName : ""
}
