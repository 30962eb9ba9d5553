// One table of the table map. Normal mode: its name in bold in a rounded box whose border tells
// its state, and the time since it was opened. Move mode: a card, red with a check mark for the
// table being moved, green for an opened table, grey otherwise. A table that needs attention
// carries a round mark in its corner besides its border: a bell for a staff call left waiting, an
// hourglass-like timer for an order with no new line for long. A button for screen readers, named
// by the table and described by its state in words, with the reason for a mark.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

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
    // "staffCall", "quiet" or "" and its reason in words ("staff call waiting 3 min").
    property string attention
    property string attentionText

    readonly property color borderColour: ({ callStaff: AppTheme.tableCallStaff, requestBill: AppTheme.tableRequestBill, opened: AppTheme.tableOpened })[border_]
                                          || AppTheme.outline
    // Deep enough for the white names on them to read.
    readonly property color cardColour: moveSource ? AppTheme.dangerDeep : (opened ? AppTheme.success : AppTheme.idleTable)

    Accessible.role: Accessible.Button
    Accessible.name: "table " + name
    readonly property string fullStateText: attentionText === "" ? stateText
                                                                 : stateText + ", needs attention: " + attentionText
    Accessible.description: moveSource ? "chosen to move, " + fullStateText : fullStateText
    Accessible.onPressAction: clicked()
    // The long press (alcohol ban) as the cell's second action, for a screen reader that cannot
    // hold a finger on the cell.
    Accessible.onToggleAction: pressAndHold()

    background: Rectangle {
        radius: 5
        color: cell.moveMode ? cell.cardColour : (cell.down ? AppTheme.pressedOverlay : "transparent")
        border.width: cell.moveMode ? 0 : (cell.border_ === "none" ? 1 : 2)
        border.color: cell.borderColour
    }
    contentItem: Item {
        Label {
            anchors.centerIn: parent
            visible: cell.moveSource
            text: "\u2713"
            color: AppTheme.onAccent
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
                color: cell.moveMode ? AppTheme.onAccent : timeLine.color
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
    Rectangle {
        objectName: "attentionMark"
        visible: cell.attention !== "" && !cell.moveMode
        anchors { top: parent.top; right: parent.right; margins: 4 }
        width: 26
        height: 26
        radius: 13
        color: cell.attention === "staffCall" ? AppTheme.staffCall : AppTheme.waitingLong
        IconImage {
            anchors.centerIn: parent
            source: Icons.url(cell.attention === "staffCall" ? "bell" : "timer")
            color: AppTheme.onAccent
            sourceSize { width: 18; height: 18 }
        }
    }
}
