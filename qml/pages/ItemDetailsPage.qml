// The item details page; its content comes with its own screen work.
import QtQuick
import QtQuick.Controls

Page {
    objectName: "ItemDetailsPage"
    property string pageKey
    title: "item details"
    Label {
        anchors.centerIn: parent
        text: "item details"
    }
}
