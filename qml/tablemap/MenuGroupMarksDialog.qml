// The menu groups as cards, 4 per row, to mark as alcohol groups ("Select Alcohol Group") or as
// kitchen groups ("Select Kitchen Group"). A marked card is orange (alcohol) or light blue
// (kitchen), the others grey; a tap sends the opposite mark and the card follows the server's push.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tabivo.Core
import "../components"
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

FlatDialog {
    id: dialog
    // "alcohol" or "kitchen"
    property string mark: "alcohol"
    readonly property bool alcohol: mark === "alcohol"

    title: alcohol ? "Select Alcohol Group" : "Select Kitchen Group"
    modal: true
    closePolicy: Popup.CloseOnEscape
    x: 0
    y: 0
    width: parent ? parent.width : 800
    height: parent ? parent.height : 600

    contentItem: GridView {
        id: grid
        clip: true
        cellWidth: width / 4
        cellHeight: 90
        // No cards while closed: a push of the menu groups then lays nothing out.
        model: dialog.visible ? Store.menuGroupsModel : null
        delegate: Item {
            id: card
            required property var mMenuGroupID
            required property string mName
            required property string mReserved1
            required property var mFontColor
            readonly property bool marked: dialog.alcohol ? Store.isBanGroup(mReserved1) : Store.isKitchenGroup(mReserved1)
            width: grid.cellWidth
            height: grid.cellHeight
            AbstractButton {
                objectName: "groupCard_" + card.mMenuGroupID
                anchors.fill: parent
                anchors.margins: 4
                Accessible.role: Accessible.Button
                Accessible.name: card.mName
                Accessible.description: card.marked ? (dialog.alcohol ? "alcohol group" : "kitchen group") : "not marked"
                Accessible.onPressAction: clicked()
                background: Rectangle {
                    radius: 6
                    color: card.marked ? (dialog.alcohol ? AppTheme.alcoholMarked : AppTheme.kitchenMarked) : AppTheme.unmarked
                }
                contentItem: Label {
                    text: card.mName
                    // The group's font colour, an ARGB number; black without one.
                    color: typeof card.mFontColor === "number"
                           ? "#" + (card.mFontColor >>> 0).toString(16).padStart(8, "0") : AppTheme.ink
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: dialog.alcohol ? Store.setItemBanGroup(card.mMenuGroupID, !card.marked)
                                          : Store.setLastOrderGroup(card.mMenuGroupID, !card.marked)
            }
        }
    }
    FloatingButton {
        objectName: "closeGroupDialog"
        parent: dialog.contentItem
        label: "close dialog"
        icon.source: Icons.url("check")
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        Material.accent: AppTheme.danger
        onClicked: dialog.close()
    }
}
