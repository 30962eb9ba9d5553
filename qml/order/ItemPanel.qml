// The items of the chosen group (or best-seller group) on a white panel, in the view the device
// and its options choose; a progress mark until a group is chosen and the menu has arrived.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tabivo.Core
import "../AppTheme.js" as AppTheme

Item {
    id: panel
    objectName: "itemPanel"
    property bool kiosk: false
    readonly property color fill: AppTheme.of(panel.Material.theme).itemPanel

    OrderItems { id: shown }
    MenuItemsModel {
        id: shownItems
        store: Store
        followOrderScreen: true
    }

    // Only the top-left corner is rounded on a kiosk: a rounded card with its other corners filled.
    Rectangle { anchors.fill: parent; radius: panel.kiosk ? 75 : 5; color: panel.fill }
    Rectangle {
        visible: panel.kiosk
        anchors { top: parent.top; right: parent.right; bottom: parent.bottom }
        width: parent.width / 2
        color: panel.fill
    }
    Rectangle {
        visible: panel.kiosk
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.height / 2
        color: panel.fill
    }

    BusyIndicator {
        objectName: "itemsLoading"
        anchors.centerIn: parent
        running: !shown.ready
        visible: running
    }

    Loader {
        id: itemView
        objectName: "itemView"
        anchors {
            fill: parent
            leftMargin: 10
            rightMargin: 10
            topMargin: panel.kiosk ? 40 : 10
            bottomMargin: panel.kiosk ? 0 : 10
        }
        source: !shown.ready ? ""
                : panel.kiosk ? (Store.isShowGrid ? "../menu/GridMenus.qml" : "../menu/ListMenus.qml")
                              : (Store.showImageStaff ? "../menu/GridMenus.qml" : "../menu/GridStaffMenus.qml")
    }
    // Every view lists the same items.
    Binding {
        target: itemView.item
        property: "items"
        value: shownItems
        when: itemView.status === Loader.Ready
    }
}
