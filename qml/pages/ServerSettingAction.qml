// The settings page; its content comes with its own screen work.
import QtQuick
import QtQuick.Controls

Page {
    objectName: "ServerSettingAction"
    property string pageKey
    title: "settings"
    Label {
        anchors.centerIn: parent
        text: "settings"
    }
}
