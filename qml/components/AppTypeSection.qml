// The expandable "application type" section of the settings: kiosk (with its fixed table),
// staff order or kitchen viewer.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "Clip.js" as Clip

ColumnLayout {
    id: section
    objectName: "appTypeSection"
    property bool expanded: true
    signal typeChosen(int type)
    signal fixedTablePressed()

    spacing: 0

    ItemDelegate {
        objectName: "appTypeHeader"
        Layout.fillWidth: true
        text: "application type"
        font.bold: true
        indicator: Label {
            x: parent.width - width - 16
            anchors.verticalCenter: parent.verticalCenter
            text: section.expanded ? "\u25B4" : "\u25BE"
        }
        onClicked: section.expanded = !section.expanded
        Accessible.onPressAction: clicked()
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        visible: section.expanded
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            RadioButton {
                objectName: "appType_kiosk"
                Layout.minimumWidth: 48
                checked: Store.appType === Tabivo.App_type.kiosk
                onClicked: section.typeChosen(Tabivo.App_type.kiosk)
                // Its title and table stand beside it as labels; a screen reader needs them here.
                Accessible.name: Store.tableName !== "" ? "Tabivo, " + Store.tableName : "Tabivo"
                Accessible.description: "kiosk"
                Accessible.onPressAction: clicked()
                Accessible.onToggleAction: clicked()
            }
            // The labels fill the row so the table button sits at its end; a layout grows only
            // as far as one of its children may.
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label { Layout.fillWidth: true; text: "Tabivo" }
                Label {
                    objectName: "kioskTableName"
                    Layout.fillWidth: true
                    text: Clip.line(Store.tableName)
                    opacity: 0.7
                    visible: text.length > 0
                    elide: Text.ElideRight
                }
            }
            AppButton {
                objectName: "fixedTableButton"
                Layout.rightMargin: 8
                flat: true
                text: Store.kioskTable < 0 ? "Select Fixed Table" : "Reset Fixed Table"
                onClicked: section.fixedTablePressed()
            }
        }
        RadioButton {
            objectName: "appType_staffOrder"
            text: "Staff Order"
            checked: Store.appType === Tabivo.App_type.staffOrder
            onClicked: section.typeChosen(Tabivo.App_type.staffOrder)
            // Qt 6.4 ticks a radio on these actions without clicked, so the store would not hear.
            Accessible.onPressAction: clicked()
            Accessible.onToggleAction: clicked()
        }
        RadioButton {
            objectName: "appType_kitchenView"
            text: "Kitchen Viewer"
            checked: Store.appType === Tabivo.App_type.kitchenView
            onClicked: section.typeChosen(Tabivo.App_type.kitchenView)
            Accessible.onPressAction: clicked()
            Accessible.onToggleAction: clicked()
        }
    }
}
