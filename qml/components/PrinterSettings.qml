// The twelve kitchen printer switches: one column on phones, two otherwise.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabivo.Core

GridView {
    id: grid
    objectName: "printerSettings"
    readonly property int columns: Screens.isMobileDevice(Window.width, Window.height) ? 1 : 2
    clip: true
    cellWidth: width / columns
    cellHeight: 56
    model: PrinterSwitches
    delegate: OptionSwitch {
        required property int index
        required property string title
        required property bool on
        objectName: "printerSwitch_" + index
        width: grid.cellWidth
        height: grid.cellHeight
        text: title
        // A printer without a name is still told apart by its number.
        label: title !== "" ? title : "printer " + (index + 1)
        checked: on
        onToggled: PrinterSwitches.setOn(index, checked)
    }
}
