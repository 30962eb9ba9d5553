// The kiosk's idle reset on the settings screen (kiosks only): how long an untouched kiosk with
// unsent lines waits before it asks whether the guest is still ordering, and how long it then
// counts down before it clears them. A value out of range is refused with a message.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../AppTheme.js" as AppTheme

ColumnLayout {
    id: setting
    objectName: "kioskIdleSetting"
    property string error

    function save() {
        const idle = parseInt(idleField.text, 10)
        const countdown = parseInt(countdownField.text, 10)
        error = ShiftOptions.setKioskIdle(idle, countdown) ? ""
              : "Not saved: the wait must be 15 to 3600 seconds and the countdown 5 to 300 seconds."
    }

    visible: Store.appType === Tabivo.App_type.kiosk
    height: visible ? implicitHeight : 0
    spacing: 0
    Label {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.topMargin: 8
        text: "clear an untouched cart"
        font.bold: true
    }
    LimitField {
        id: idleField
        objectName: "kioskIdleSeconds"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        title: "ask the guest after"
        unit: "s"
        value: ShiftOptions.kioskIdleSeconds
        onAccepted: setting.save()
    }
    LimitField {
        id: countdownField
        objectName: "kioskCountdownSeconds"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        title: "then clear it after"
        unit: "s"
        value: ShiftOptions.kioskCountdownSeconds
        onAccepted: setting.save()
    }
    AppButton {
        objectName: "kioskIdleSave"
        Layout.alignment: Qt.AlignRight
        Layout.rightMargin: 16
        flat: true
        text: "save"
        onClicked: setting.save()
    }
    Label {
        objectName: "kioskIdleError"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        visible: setting.error !== ""
        text: setting.error
        color: AppTheme.dangerDeep
        wrapMode: Text.Wrap
    }
}
