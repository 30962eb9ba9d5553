// The order page page; its content comes with its own screen work.
import QtQuick
import QtQuick.Controls

Page {
    objectName: "OrderPage"
    property string pageKey
    title: "order page"
    Label {
        anchors.centerIn: parent
        text: "order page"
    }
}
