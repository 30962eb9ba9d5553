// The note dialog over the line edit dialog: a note of up to 50 characters and, on staff devices,
// its price. "OK" puts the note into the line's first free slot; a price that is no number costs
// nothing. The texts stay as typed until the line edit dialog closes.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"

FlatDialog {
    id: dialog
    objectName: "noteDialog"
    property string noteText
    property string priceText
    readonly property bool staff: Store.appType === Tabivo.App_type.staffOrder
    signal edited(string note, string price)

    function confirm() {
        edited(noteField.text, priceField.text)
        Store.addNoteToSelected(noteField.text, staff ? priceField.text : "")
        close()
    }

    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width : 400, 400)
    onOpened: {
        noteField.text = noteText
        priceField.text = priceText
        noteField.forceActiveFocus()
    }
    onClosed: edited(noteField.text, priceField.text)

    contentItem: RowLayout {
        spacing: 8
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Label { text: "Add Note" }
            TextArea {
                id: noteField
                objectName: "noteField"
                Layout.fillWidth: true
                // A fixed size, room for three lines of the 50 characters and a finger: a size read
                // from the wrapped text would feed back into the row's layout.
                Layout.preferredWidth: 200
                Layout.preferredHeight: 96
                placeholderText: "eg. no peanut please"
                wrapMode: TextEdit.Wrap
                Accessible.name: "Add Note"
                // At most 50 characters, however they arrive.
                onTextChanged: if (length > 50) remove(50, length)
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            visible: dialog.staff
            Layout.preferredWidth: 90
            Label { text: "price" }
            TextField {
                id: priceField
                objectName: "priceField"
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                maximumLength: 6
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                Accessible.name: "price"
            }
        }
    }
    footer: RowLayout {
        Item { Layout.fillWidth: true }
        AppButton { objectName: "noteCancel"; text: "CANCEL"; flat: true; onClicked: dialog.close() }
        AppButton { objectName: "noteOk"; text: "OK"; flat: true; onClicked: dialog.confirm() }
    }
}
