// A round floating action button, 56 by 56, with a white icon on the accent colour. Painted flat:
// the style's raised button relies on a shadow effect that the software renderer cannot draw,
// which left an invisible white icon on a white page.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import "../AppTheme.js" as AppTheme

RoundButton {
    id: button
    width: 56
    height: 56
    icon.width: 24
    icon.height: 24
    icon.color: AppTheme.onAccent
    // What it does, for a screen reader (an icon alone says nothing).
    property string label: text
    Accessible.name: label
    Accessible.onPressAction: clicked()
    background: Rectangle {
        radius: width / 2
        color: button.down ? Qt.darker(button.Material.accent, 1.2) : button.Material.accent
        border.width: 1
        border.color: Qt.darker(button.Material.accent, 1.3)
    }
}
