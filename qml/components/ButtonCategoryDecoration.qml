// The underline of a category tab (menu groups, table groups, ...): a line in the given colour
// under the selected tab, nothing under the others.
import QtQuick
import "../AppTheme.js" as AppTheme

Item {
    property color decorationColor: AppTheme.outline
    property bool selected: false

    Rectangle {
        objectName: "underline"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.selected ? 2 : 0
        color: parent.selected ? parent.decorationColor : AppTheme.outline
    }
}
