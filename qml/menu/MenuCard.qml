// The card behind a menu tile: corners of radius 10 and a thin edge (the style's raised shadow
// vanishes under the software renderer, so the edge sets the card apart).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import "../AppTheme.js" as AppTheme

Rectangle {
    id: card
    property bool pressed: false
    radius: 10
    color: AppTheme.of(card.Material.theme).menuCard
    border.width: 1
    border.color: AppTheme.of(card.Material.theme).menuCardBorder
    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: Material.rippleColor
        visible: parent.pressed
    }
}
