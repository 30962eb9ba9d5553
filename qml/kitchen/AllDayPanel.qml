// The all-day counts: every dish waiting across the kitchen's tickets with its total, and under
// it each whole set of modifiers with its own count, as cooks call them out. Follows every push;
// it exists only while open, so a closed panel costs nothing.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tabivo.Core
import "../AppTheme.js" as AppTheme

Pane {
    id: panel
    objectName: "allDayPanel"
    property bool phone: false
    readonly property int count: dishes.count

    padding: 0
    background: Rectangle {
        color: AppTheme.of(panel.Material.theme).panelFill
        border.color: AppTheme.outline
        radius: 4
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Label {
            Layout.fillWidth: true
            Layout.margins: 12
            text: "All day"
            font.pixelSize: 22
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Label {
            objectName: "allDayEmpty"
            visible: dishes.count === 0
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            text: "Nothing waiting"
            wrapMode: Text.Wrap
        }
        ListView {
            id: list
            objectName: "allDayList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: KitchenAllDayModel {
                id: dishes
                store: Store
            }
            ScrollIndicator.vertical: ScrollIndicator {}
            delegate: Item {
                id: dish
                required property var menuItemId
                required property string name
                required property string quantity
                required property string variants
                required property bool plainOnly
                objectName: "allDay_" + menuItemId
                width: list.width
                implicitHeight: lines.implicitHeight + 16
                Accessible.role: Accessible.ListItem
                Accessible.name: name + " ×" + quantity
                Accessible.description: plainOnly ? "" : variants

                ColumnLayout {
                    id: lines
                    anchors { left: parent.left; right: parent.right; margins: 12; verticalCenter: parent.verticalCenter }
                    spacing: 2
                    RowLayout {
                        Layout.fillWidth: true
                        Label {
                            objectName: "allDayName"
                            Layout.fillWidth: true
                            text: dish.name
                            font.pixelSize: panel.phone ? 18 : 20
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "allDayQuantity"
                            text: "×" + dish.quantity
                            font.pixelSize: panel.phone ? 18 : 20
                            font.bold: true
                        }
                    }
                    Label {
                        objectName: "allDayVariants"
                        visible: !dish.plainOnly
                        Layout.fillWidth: true
                        text: dish.variants
                        wrapMode: Text.Wrap
                        font.pixelSize: panel.phone ? 15 : 16
                    }
                }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 1
                    color: AppTheme.outline
                }
            }
        }
    }
}
