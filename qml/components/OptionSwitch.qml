// One option row of the settings: its title and a switch at the end.
import QtQuick
import QtQuick.Controls

SwitchDelegate {
    id: row
    width: ListView.view ? ListView.view.width : implicitWidth
    indicator: SwitchMark { control: row; position: row.visualPosition }
}
