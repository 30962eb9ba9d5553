// The table tag of the current order: a free text (at most 150 characters) and, where delivery
// checkout is used, the delivery services whose mark a tap puts at the tag's end. A tap outside
// or "CANCEL" closes it; "OK" keeps the field's text as the tag.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../AppTheme.js" as AppTheme

FlatDialog {
    id: dialog
    objectName: "tableTagDialog"

    function ask() {
        field.text = editor.tag
        open()
        if (!Store.useDelivery)
            field.forceActiveFocus()
    }

    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay

    TableTagEditor {
        id: editor
        store: Store
    }

    contentItem: ColumnLayout {
        implicitWidth: 360
        implicitHeight: Store.useDelivery ? 400 : 200
        spacing: 8
        Label { text: "Table Tag" }
        TextArea {
            id: field
            objectName: "tableTagField"
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            placeholderText: "eg. John Smith"
            wrapMode: TextEdit.Wrap
            Accessible.name: "Table Tag"
            // At most 150 characters: longer input is cut off as it is typed.
            onTextChanged: if (length > 150) remove(150, length)
        }
        GridLayout {
            visible: Store.useDelivery
            Layout.preferredWidth: 350
            Layout.preferredHeight: 350
            Layout.alignment: Qt.AlignHCenter
            columns: 2
            Repeater {
                model: editor.services
                delegate: AbstractButton {
                    id: tile
                    required property string modelData
                    readonly property bool marked: editor.tag.indexOf(tile.modelData) >= 0
                    objectName: "service_" + tile.modelData
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Accessible.role: Accessible.Button
                    Accessible.name: tile.modelData
                    Accessible.description: marked ? "in the tag" : "not in the tag"
                    Accessible.onPressAction: clicked()
                    background: Rectangle { radius: 6; color: tile.marked ? AppTheme.tagMarked : AppTheme.unmarked }
                    contentItem: Label {
                        text: tile.modelData
                        color: AppTheme.ink
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    onClicked: field.text = editor.pressService(field.text, tile.modelData)
                }
            }
        }
    }
    footer: RowLayout {
        Item { Layout.fillWidth: true }
        AppButton {
            objectName: "tableTagCancel"
            text: "CANCEL"
            flat: true
            onClicked: dialog.close()
        }
        AppButton {
            objectName: "tableTagOk"
            text: "OK"
            flat: true
            Layout.rightMargin: 8
            onClicked: {
                editor.setTag(field.text)
                dialog.close()
            }
        }
    }
}
