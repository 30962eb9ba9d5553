// The underline of a category tab (menu groups, table groups, ...): a line in the given colour
// under the selected tab, nothing under the others.
import QtQuick

Item {
    property color decorationColor: "#9E9E9E"
    property bool selected: false

    Rectangle {
        objectName: "underline"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.selected ? 2 : 0
        color: parent.selected ? parent.decorationColor : "#9E9E9E"
    }
}
