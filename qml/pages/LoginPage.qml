// Reserved route: no screen navigates here.
import QtQuick
import QtQuick.Controls

Page {
    objectName: "LoginPage"
    property string pageKey
    title: "login"
    Label {
        anchors.centerIn: parent
        text: "login"
    }
}
