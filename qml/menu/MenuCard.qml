// The card behind a menu tile: corners of radius 10 and a thin edge (the style's raised shadow
// vanishes under the software renderer, so the edge sets the card apart).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material

Rectangle {
    property bool pressed: false
    radius: 10
    color: Material.theme === Material.Dark ? "#2C2C2C" : "#FFFFFF"
    border.width: 1
    border.color: Material.theme === Material.Dark ? "#4A4A4A" : "#D6D6D6"
    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: Material.rippleColor
        visible: parent.pressed
    }
}
