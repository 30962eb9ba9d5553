// The menu group tabs, horizontal (60 high) or vertical; the chosen group's name is larger and
// underlined. A tap chooses the group.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabivo.Core
import "../components"
import "../AppTheme.js" as AppTheme

ListView {
    id: bar
    objectName: vertical ? "menuGroupColumn" : "menuGroupBar"
    property bool vertical: false
    orientation: vertical ? ListView.Vertical : ListView.Horizontal
    clip: true
    model: Store.menuGroupsModel
    delegate: AbstractButton {
        id: tab
        required property var model
        readonly property bool selected: Store.selectMenuGroupId === model.mMenuGroupID
        objectName: "group_" + model.mMenuGroupID
        width: bar.vertical ? bar.width : Math.max(120, label.implicitWidth + 32)
        height: bar.vertical ? 60 : bar.height
        Accessible.role: Accessible.Button
        Accessible.name: model.mName
        Accessible.description: selected ? "selected" : ""
        Accessible.onPressAction: clicked()
        onClicked: {
            Util.hapticResponse()
            Store.selectMenuGroup(model.mMenuGroupID)
        }
        background: ButtonCategoryDecoration { decorationColor: AppTheme.menuGroupMark; selected: tab.selected }
        contentItem: Label {
            id: label
            text: tab.model.mName
            color: AppTheme.onAccent
            opacity: tab.selected ? 1 : 0.7
            font.bold: tab.selected
            font.pixelSize: tab.selected ? 27 : 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
