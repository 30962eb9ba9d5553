// The take-away list page; its content comes with its own screen work.
import QtQuick
import QtQuick.Controls

Page {
    objectName: "TakeAwayOrderPage"
    property string pageKey
    title: "take-away list"
    Label {
        anchors.centerIn: parent
        text: "take-away list"
    }
}
