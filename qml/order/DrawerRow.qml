// A row of the customer menu: an icon and a text of size 18.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

ItemDelegate {
    property string iconName: ""
    property color iconColor: AppTheme.muted
    Layout.fillWidth: true
    font.pixelSize: 18
    font.capitalization: Font.MixedCase
    icon.source: iconName ? Icons.url(iconName) : ""
    icon.color: iconColor
    Accessible.name: text
    Accessible.onPressAction: clicked()
}
