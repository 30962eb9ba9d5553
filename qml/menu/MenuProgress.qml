// Shown in place of the menu until a menu group is chosen.
import QtQuick
import QtQuick.Controls

Item {
    BusyIndicator {
        objectName: "menuProgress"
        anchors.centerIn: parent
        running: true
    }
}
