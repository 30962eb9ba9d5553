// A flat tool button, usually an icon, that says what it does: `label` is its accessible name and,
// for an icon without text, its tooltip. Pressable from the accessibility tree (see AppButton).
import QtQuick
import QtQuick.Controls

ToolButton {
    id: control
    property string label: text
    font.capitalization: Font.MixedCase
    Accessible.name: label
    Accessible.onPressAction: clicked()
    ToolTip.visible: hovered && text === "" && label !== ""
    ToolTip.text: label
}
