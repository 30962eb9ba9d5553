// One option row of the settings: its title and a switch at the end.
import QtQuick
import QtQuick.Controls

SwitchDelegate {
    width: ListView.view ? ListView.view.width : implicitWidth
}
