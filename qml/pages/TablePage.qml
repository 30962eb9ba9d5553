// The table map page; its content comes with its own screen work.
import QtQuick
import QtQuick.Controls

Page {
    objectName: "TablePage"
    property string pageKey
    title: "table map"
    Label {
        anchors.centerIn: parent
        text: "table map"
    }
}
