// The kiosk's best-seller group tabs (60 high, red underline); a tap shows that group's items.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabivo.Core
import "../components"
import "../AppTheme.js" as AppTheme

ListView {
    id: bar
    objectName: "bestSellerBar"
    orientation: ListView.Horizontal
    clip: true
    model: Store.bestSellerGroupModel
    delegate: AbstractButton {
        id: tab
        required property var model
        readonly property bool selected: Store.isBestSellerMenu && Store.selectBestGroupId === model.mBestSellerGroupID
        objectName: "bestGroup_" + model.mBestSellerGroupID
        width: Math.max(120, label.implicitWidth + 32)
        height: bar.height
        Accessible.role: Accessible.Button
        Accessible.name: model.mName
        Accessible.description: selected ? "selected" : ""
        Accessible.onPressAction: clicked()
        onClicked: {
            Util.hapticResponse()
            Store.selectBestSellerGroup(model.mBestSellerGroupID)
        }
        background: ButtonCategoryDecoration { decorationColor: AppTheme.bestSellerMark; selected: tab.selected }
        contentItem: Label {
            id: label
            text: tab.model.mName
            color: AppTheme.onAccent
            opacity: tab.selected ? 1 : 0.7
            font.bold: tab.selected
            font.pixelSize: tab.selected ? 27 : 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
