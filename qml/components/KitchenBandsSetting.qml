// The kitchen's two age limits: after how many minutes a ticket is getting late, and after how
// many it is late. A change is kept at once when the pair is usable; otherwise nothing changes
// and a line says why.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tabivo.Core
import "../AppTheme.js" as AppTheme

ColumnLayout {
    id: setting
    objectName: "kitchenBandsSetting"
    // The last pair the options refused, so the message stays until a usable pair is chosen.
    property bool refused: false
    spacing: 0

    function apply() {
        refused = !ShiftOptions.setKitchenBands(lateBox.value, overdueBox.value)
    }

    Label {
        Layout.fillWidth: true
        Layout.leftMargin: 15
        Layout.topMargin: 8
        text: "Ticket age (minutes)"
        font.bold: true
        wrapMode: Text.Wrap
    }
    GridLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 15
        Layout.rightMargin: 15
        columns: Screens.isMobileDevice(setting.Window.width, setting.Window.height) ? 2 : 4
        columnSpacing: 12
        rowSpacing: 0
        Label { text: "getting late after" }
        SpinBox {
            id: lateBox
            objectName: "kitchenLateBox"
            from: 0
            to: 9999
            editable: true
            value: ShiftOptions.kitchenLateMinutes
            Accessible.name: "getting late after, minutes"
            // A screen reader's steps change the value as the buttons do (Qt 6.4 leaves them to us).
            Accessible.onIncreaseAction: { increase(); valueModified() }
            Accessible.onDecreaseAction: { decrease(); valueModified() }
            onValueModified: setting.apply()
        }
        Label { text: "late after" }
        SpinBox {
            id: overdueBox
            objectName: "kitchenOverdueBox"
            from: 0
            to: 9999
            editable: true
            value: ShiftOptions.kitchenOverdueMinutes
            Accessible.name: "late after, minutes"
            // A screen reader's steps change the value as the buttons do (Qt 6.4 leaves them to us).
            Accessible.onIncreaseAction: { increase(); valueModified() }
            Accessible.onDecreaseAction: { decrease(); valueModified() }
            onValueModified: setting.apply()
        }
    }
    Label {
        objectName: "kitchenBandsMessage"
        visible: setting.refused
        Layout.fillWidth: true
        Layout.leftMargin: 15
        Layout.rightMargin: 15
        text: "Not saved: \"getting late\" takes 1 to 1440 minutes and \"late\" more minutes than that, "
              + "up to 1440. Still in use: " + ShiftOptions.kitchenLateMinutes + " and " + ShiftOptions.kitchenOverdueMinutes + "."
        color: AppTheme.of(setting.Material.theme).dangerText
        wrapMode: Text.Wrap
    }
}
