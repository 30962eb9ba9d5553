// The menu groups as a grid of coloured cards, two a row (POS mode's left column and the staff
// drawer). A tap chooses the group and, in a drawer, closes it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabivo.Core
import "../AppTheme.js" as AppTheme

GridView {
    id: grid
    objectName: "sideMenuGroups"
    signal chosen()
    clip: true
    cellWidth: width / 2
    cellHeight: cellWidth / 2
    model: Store.menuGroupsModel
    function argb(value, fallback) {
        return value === undefined || value === null ? fallback
                                                     : Qt.rgba(((value >> 16) & 255) / 255, ((value >> 8) & 255) / 255,
                                                               (value & 255) / 255, ((value >>> 24) & 255) / 255)
    }
    delegate: AbstractButton {
        id: card
        required property var model
        objectName: "sideGroup_" + model.mMenuGroupID
        width: grid.cellWidth - 4
        height: grid.cellHeight - 4
        Accessible.role: Accessible.Button
        Accessible.name: model.mName
        Accessible.description: Store.selectMenuGroupId === model.mMenuGroupID ? "selected" : ""
        Accessible.onPressAction: clicked()
        onClicked: {
            Store.selectMenuGroup(model.mMenuGroupID)
            Util.hapticResponse()
            grid.chosen()
        }
        background: Rectangle {
            radius: 6
            color: grid.argb(card.model.mButtonColor, AppTheme.menuGroupButton)
            border.width: Store.selectMenuGroupId === card.model.mMenuGroupID ? 3 : 0
            border.color: AppTheme.onAccent
        }
        contentItem: Label {
            text: card.model.mName
            color: grid.argb(card.model.mFontColor, AppTheme.onAccent)
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
