// Signing in with a PIN: an obscured field over the keypad, "Stay Logged In" and "OK". The
// entry is built by the keypad only; what is typed into the field itself is never compared.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../AppTheme.js" as AppTheme

FlatDialog {
    id: dialog
    objectName: "pinDialog"
    title: "Please enter your PIN"
    modal: true
    // A tap outside closes it; the user then stays signed out.
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay

    function clearEntry() {
        keypad.entry = ""
        field.text = ""
    }

    // Every opening starts with an empty entry.
    onAboutToShow: clearEntry()

    function confirm() {
        Store.verifyPin(keypad.entry)
        clearEntry()
        Util.hapticResponse()
        close()
    }

    contentItem: ColumnLayout {
        implicitWidth: 200
        implicitHeight: 370
        spacing: 10
        TextField {
            id: field
            objectName: "pinField"
            Layout.fillWidth: true
            Layout.preferredHeight: 60
            echoMode: TextInput.Password
            passwordCharacter: "\u2022"
            inputMethodHints: Qt.ImhHiddenText | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            horizontalAlignment: TextInput.AlignHCenter
            font.pixelSize: 24
            text: keypad.entry
            Accessible.name: "PIN"
        }
        Keypad {
            id: keypad
            objectName: "pinKeypad"
            Layout.fillWidth: true
            Layout.preferredHeight: 280
            // Keep the field showing the entry even after someone typed into it directly.
            onEntryChanged: field.text = entry
        }
    }

    footer: RowLayout {
        spacing: 8
        CheckBox {
            objectName: "stayLoggedIn"
            Layout.leftMargin: 8
            Layout.bottomMargin: 8
            checked: Store.keepLogIn
            text: "Stay Logged In"
            onToggled: Store.setKeepLogIn(checked)
            // Qt 6.4 answers these actions without ticking the box.
            Accessible.onPressAction: { toggle(); toggled() }
            Accessible.onToggleAction: { toggle(); toggled() }
        }
        Item { Layout.fillWidth: true }
        AppButton {
            objectName: "pinOk"
            Layout.preferredWidth: 100
            // A touch target: the style's flat button is shorter than a finger.
            Layout.preferredHeight: 48
            Layout.rightMargin: 8
            Layout.bottomMargin: 8
            text: "OK"
            flat: true
            background: ButtonDecoration { decorationColor: AppTheme.confirmKey; selected: true }
            onClicked: dialog.confirm()
        }
    }
}
