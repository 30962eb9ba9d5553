// The table map's quiet limit on the settings screen (staff devices only): after how long an
// opened table with no new line is marked as needing attention. A value out of range is refused
// with a message.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../AppTheme.js" as AppTheme

ColumnLayout {
    id: setting
    objectName: "tableQuietSetting"
    property string error

    function save() {
        error = ShiftOptions.setTableQuietMinutes(parseInt(minutesField.text, 10)) ? ""
              : "Not saved: the time must be 1 to 1440 minutes."
    }

    visible: Store.appType === Tabivo.App_type.staffOrder
    height: visible ? implicitHeight : 0
    spacing: 0
    LimitField {
        id: minutesField
        objectName: "tableQuietMinutes"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 8
        title: "mark a table with no new line after"
        unit: "min"
        value: ShiftOptions.tableQuietMinutes
        onAccepted: setting.save()
    }
    AppButton {
        objectName: "tableQuietSave"
        Layout.alignment: Qt.AlignRight
        Layout.rightMargin: 16
        flat: true
        text: "save"
        onClicked: setting.save()
    }
    Label {
        objectName: "tableQuietError"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        visible: setting.error !== ""
        text: setting.error
        color: AppTheme.dangerDeep
        wrapMode: Text.Wrap
    }
}
