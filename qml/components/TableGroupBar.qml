// The table groups as tabs, scrolling sideways: the selected group underlined in amber with
// larger white text. A tap selects the group in the store.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabivo.Core
import "Clip.js" as Clip
import "../AppTheme.js" as AppTheme

ListView {
    id: bar
    objectName: "tableGroupBar"
    orientation: ListView.Horizontal
    implicitHeight: 50
    height: 50
    clip: true
    model: Store.tableGroupsModel
    delegate: ItemDelegate {
        id: tab
        required property var mTableGroupID
        required property string mName
        readonly property bool selected: Store.selectTableGroupId === mTableGroupID
        objectName: "tableGroup_" + mTableGroupID
        height: bar.height
        text: Clip.line(mName)
        Accessible.name: text
        Accessible.role: Accessible.PageTab
        // The underline and the larger text say which group is chosen; a screen reader hears it.
        Accessible.selected: selected
        Accessible.onPressAction: clicked()
        // A tab is never wider than half the bar; a longer group name is elided.
        width: Math.min(implicitWidth, Math.max(bar.width / 2, 120))
        contentItem: Label {
            text: Clip.line(tab.mName)
            elide: Text.ElideRight
            color: AppTheme.onAccent
            opacity: tab.selected ? 1.0 : 0.7
            font.pixelSize: tab.selected ? 22 : 18
            verticalAlignment: Text.AlignVCenter
        }
        background: ButtonCategoryDecoration { decorationColor: AppTheme.groupTabMark; selected: tab.selected }
        onClicked: Store.selectTableGroup(mTableGroupID)
    }
    // The white text needs the dark bar behind it.
    Rectangle { z: -1; anchors.fill: parent; color: AppTheme.groupBar }
}
