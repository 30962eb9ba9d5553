// One option row of the settings: its title and a switch at the end. `label` names it for a
// screen reader when the title is empty; the press and toggle actions flip it as a tap does
// (Qt 6.4 answers them without flipping).
import QtQuick
import QtQuick.Controls

SwitchDelegate {
    id: row
    property string label: text
    width: ListView.view ? ListView.view.width : implicitWidth
    indicator: SwitchMark { control: row; position: row.visualPosition }
    Accessible.name: label
    Accessible.onPressAction: flip()
    Accessible.onToggleAction: flip()

    function flip() {
        toggle()
        toggled()
    }
}
