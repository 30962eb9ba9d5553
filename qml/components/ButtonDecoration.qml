// The frame of a selectable button: rounded corners and a border in the given colour while
// selected, a thin mid-grey one otherwise, whatever colour was given.
import QtQuick
import "../AppTheme.js" as AppTheme

Rectangle {
    property color decorationColor: AppTheme.outline
    property bool selected: false

    radius: 5
    color: "transparent"
    border.width: selected ? 2 : 1
    border.color: selected ? decorationColor : AppTheme.outline
}
