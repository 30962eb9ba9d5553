// One table of the table map. Normal mode: its name in bold in a rounded box whose border tells
// its state, and the time since it was opened. Move mode: a card, red with a check mark for the
// table being moved, green for an opened table, grey otherwise. A button for screen readers,
// named by the table and described by its state in words.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

AbstractButton {
    id: cell
    property string name
    // "callStaff", "requestBill", "opened" or "none"
    property string border_: "none"
    property bool opened: false
    property string elapsed
    property string stateText
    property bool moveMode: false
    property bool moveSource: false

    readonly property color borderColour: ({ callStaff: "orange", requestBill: "red", opened: "green" })[border_]
                                          || "#9E9E9E"
    // Deep enough for the white names on them to read.
    readonly property color cardColour: moveSource ? "#C62828" : (opened ? "#2E7D32" : "#616161")

    Accessible.role: Accessible.Button
    Accessible.name: "table " + name
    Accessible.description: moveSource ? "chosen to move, " + stateText : stateText
    Accessible.onPressAction: clicked()
    // The long press (alcohol ban) as the cell's second action, for a screen reader that cannot
    // hold a finger on the cell.
    Accessible.onToggleAction: pressAndHold()

    background: Rectangle {
        radius: 5
        color: cell.moveMode ? cell.cardColour : (cell.down ? Qt.rgba(0.5, 0.5, 0.5, 0.2) : "transparent")
        border.width: cell.moveMode ? 0 : (cell.border_ === "none" ? 1 : 2)
        border.color: cell.borderColour
    }
    contentItem: Item {
        Label {
            anchors.centerIn: parent
            visible: cell.moveSource
            text: "\u2713"
            color: "white"
            font.pixelSize: 48
        }
        Column {
            anchors.centerIn: parent
            width: parent.width
            visible: !cell.moveSource
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: cell.name
                font.bold: true
                font.pixelSize: 18
                // The theme's text colour (as the time line below has it), white on a card.
                color: cell.moveMode ? "white" : timeLine.color
            }
            Label {
                id: timeLine
                objectName: "elapsed"
                width: parent.width
                visible: cell.opened && !cell.moveMode
                horizontalAlignment: Text.AlignHCenter
                text: cell.elapsed
                font.pixelSize: 16
            }
        }
    }
}
