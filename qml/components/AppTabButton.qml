// A tab of a TabBar that a screen reader (or a test driving the accessibility tree) can name and
// choose: `label` is its accessible name and, for an icon tab, its tooltip. Qt 6.4 answers the
// press action without choosing the tab, so the action chooses it here.
import QtQuick
import QtQuick.Controls

TabButton {
    id: control
    property string label: text
    font.capitalization: Font.MixedCase
    Accessible.name: label
    Accessible.onPressAction: choose()
    Accessible.onToggleAction: choose()
    ToolTip.visible: hovered && text === "" && label !== ""
    ToolTip.text: label

    function choose() {
        if (TabBar.tabBar)
            TabBar.tabBar.setCurrentIndex(TabBar.index)
        clicked()
    }
}
