// The kitchen order view page; its content comes with its own screen work.
import QtQuick
import QtQuick.Controls

Page {
    objectName: "OrderViewPage"
    property string pageKey
    title: "kitchen order view"
    Label {
        anchors.centerIn: parent
        text: "kitchen order view"
    }
}
