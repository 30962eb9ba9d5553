// A modal question with a title, one wrapping text and its buttons. Only a button closes it (a
// tap outside does nothing); `answered` carries the button's value.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../components"
import "../components/Clip.js" as Clip

FlatDialog {
    id: box
    objectName: "messageBox"
    property string message
    // [{ text: "Ok", value: true }, ...] in the order shown.
    property var buttons: []
    // Boxes made on the fly go away once closed.
    property bool destroyOnClose: false
    signal answered(bool value)

    onClosed: if (destroyOnClose) box.destroy()

    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 48 : 400, 400)

    contentItem: Label {
        objectName: "messageBoxText"
        text: Clip.paragraph(box.message)
        wrapMode: Text.Wrap
    }
    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        Repeater {
            model: box.buttons
            delegate: AppButton {
                required property var modelData
                objectName: "messageBoxButton_" + modelData.text
                Layout.bottomMargin: 8
                Layout.rightMargin: 8
                text: modelData.text
                flat: true
                onClicked: {
                    box.answered(modelData.value)
                    box.close()
                }
            }
        }
    }
}
