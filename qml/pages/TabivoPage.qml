// The table order screen page; its content comes with its own screen work.
import QtQuick
import QtQuick.Controls

Page {
    objectName: "TabivoPage"
    property string pageKey
    title: "table order screen"
    Label {
        anchors.centerIn: parent
        text: "table order screen"
    }
}
