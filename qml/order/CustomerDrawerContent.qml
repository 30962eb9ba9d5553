// The kiosk's customer menu: welcome header (its store name hides the staff exit gesture), call
// staff, bill request, picture or text menu, language. Every row gives feedback and then closes
// the drawer.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tabivo.Core
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

ColumnLayout {
    id: content
    property bool callStaffOn: false
    property bool requestBillOn: false
    property bool languagesOpen: false
    readonly property var tableId: Store.selectTableId
    signal done()
    signal storeNameDoubleTapped()

    function row(action) {
        Util.hapticResponse()
        action()
        done()
    }

    spacing: 0

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 160
        color: AppTheme.of(content.Material.theme).drawerHeader
        // Only the lower-left corner is rounded.
        radius: 40
        Rectangle { anchors { top: parent.top; left: parent.left; right: parent.right } height: 40; color: parent.color }
        Rectangle { anchors { top: parent.top; right: parent.right; bottom: parent.bottom } width: 40; color: parent.color }
        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 32
            Label {
                Layout.fillWidth: true
                text: "Welcome"
                color: AppTheme.onAccent
                font.pixelSize: 25
                maximumLineCount: 2
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            AbstractButton {
                objectName: "drawerStoreName"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: nameLabel.implicitWidth
                implicitHeight: Math.max(48, nameLabel.implicitHeight)
                Accessible.role: Accessible.StaticText
                Accessible.name: Store.storeName
                onDoubleClicked: content.storeNameDoubleTapped()
                contentItem: Label { id: nameLabel; text: Store.storeName; color: AppTheme.onAccent; font.pixelSize: 25 }
                background: Item {}
            }
        }
    }
    DrawerRow {
        objectName: "callStaffRow"
        text: content.callStaffOn ? "Cancel Call Staff" : "Call Staff"
        iconName: "alarm"
        iconColor: content.callStaffOn ? AppTheme.alarm : AppTheme.muted
        onClicked: content.row(() => Store.callStaff(content.tableId, !content.callStaffOn, 0))
    }
    DrawerRow {
        objectName: "billRow"
        text: content.requestBillOn ? "Cancel bill request" : "Request bill"
        iconName: "receipt"
        iconColor: content.requestBillOn ? AppTheme.alarm : AppTheme.muted
        onClicked: content.row(() => Store.callStaff(content.tableId, !content.requestBillOn, 1))
    }
    DrawerRow {
        objectName: "viewRow"
        text: Store.isShowGrid ? "Show menu only text" : "Show menu with Image"
        iconName: Store.isShowGrid ? "notes" : "store"
        onClicked: content.row(() => Store.switchListGird(!Store.isShowGrid))
    }
    DrawerRow {
        objectName: "languageRow"
        text: Store.languageName[Store.languageType] || ""
        iconName: "language"
        Accessible.description: content.languagesOpen ? "expanded" : "collapsed"
        onClicked: content.languagesOpen = !content.languagesOpen
    }
    Repeater {
        model: content.languagesOpen ? Store.languageName : []
        delegate: DrawerRow {
            required property string modelData
            required property int index
            objectName: "language_" + index
            leftPadding: 56
            text: modelData
            onClicked: content.row(() => Store.chooseLanguage(index))
        }
    }
    Item { Layout.fillHeight: true }
}
