// One table of a grid: its name in bold in a rounded box whose border tells the table's state
// (or, in the assigned tables view, whether it is assigned).
import QtQuick
import QtQuick.Controls
import "Clip.js" as Clip
import "../AppTheme.js" as AppTheme

Rectangle {
    id: cell
    property string name
    // "callStaff", "requestBill", "opened", "assigned" or "none"
    property string state_: "none"
    signal tapped()

    readonly property color borderColour: ({ callStaff: AppTheme.tableCallStaff, requestBill: AppTheme.tableRequestBill,
                                              opened: AppTheme.tableOpened, assigned: AppTheme.tableAssigned })[state_] || AppTheme.outline
    radius: 5
    color: "transparent"
    border.width: state_ === "none" ? 1 : 2
    border.color: borderColour

    // A button to a screen reader, with the state its border shows in words.
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.description: ({ callStaff: "staff called", requestBill: "bill requested",
                               opened: "opened", assigned: "assigned to this device" })[state_] || ""
    Accessible.onPressAction: tapped()

    Label {
        anchors.centerIn: parent
        width: parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: Clip.line(cell.name)
        font.bold: true
    }
    MouseArea {
        anchors.fill: parent
        onClicked: cell.tapped()
    }
}
