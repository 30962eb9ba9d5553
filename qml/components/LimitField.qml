// A whole number in seconds or minutes on a settings row: its title, the field and its unit.
// Only digits can be typed; the range is checked by whoever saves it.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

RowLayout {
    id: row
    property alias title: titleLabel.text
    property alias unit: unitLabel.text
    property int value
    readonly property alias text: field.text
    signal accepted()

    spacing: 8
    Label {
        id: titleLabel
        Layout.fillWidth: true
        wrapMode: Text.Wrap
    }
    TextField {
        id: field
        objectName: row.objectName + "Field"
        Layout.preferredWidth: 80
        // A finger's height, as every control here.
        Layout.preferredHeight: Math.max(48, implicitHeight)
        horizontalAlignment: TextInput.AlignRight
        text: String(row.value)
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,5}/ }
        Accessible.name: row.title + " in " + row.unit
        onAccepted: row.accepted()
    }
    Label { id: unitLabel }
}
