// Every menu group at once as wrapped chips (staff, "show all menu groups" on).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabivo.Core
import "../components"
import "../AppTheme.js" as AppTheme

Flickable {
    id: area
    objectName: "menuGroupChips"
    property bool mobile: false
    readonly property int groupCount: groups.count
    contentHeight: flow.implicitHeight
    clip: true
    Flow {
        id: flow
        width: area.width
        spacing: 4
        Repeater {
            id: groups
            model: Store.menuGroupsModel
            delegate: AbstractButton {
                id: chip
                required property var model
                readonly property bool selected: Store.selectMenuGroupId === model.mMenuGroupID
                objectName: "groupChip_" + model.mMenuGroupID
                height: area.mobile ? 20 : 30
                width: Math.min(area.width, label.implicitWidth + 16)
                Accessible.role: Accessible.Button
                Accessible.name: model.mName
                Accessible.description: selected ? "selected" : ""
                Accessible.onPressAction: clicked()
                onClicked: {
                    Util.hapticResponse()
                    Store.selectMenuGroup(model.mMenuGroupID)
                }
                background: ButtonCategoryDecoration { decorationColor: AppTheme.menuGroupMark; selected: chip.selected }
                contentItem: Label {
                    id: label
                    text: chip.model.mName
                    color: AppTheme.onAccent
                    elide: Text.ElideRight
                    font.bold: chip.selected
                    font.pixelSize: area.mobile ? (chip.selected ? 16 : 13) : (chip.selected ? 25 : 20)
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
