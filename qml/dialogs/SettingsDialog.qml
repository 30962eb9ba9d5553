// The "preference" dialog of the start page, open to everyone: server and device settings,
// kitchen printers and assigned tables, one tab each. Closing it asks for the current orders.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../pages"
import "../components/Icons.js" as Icons

FlatDialog {
    id: dialog
    objectName: "settingsDialog"
    title: "preference"
    modal: true
    closePolicy: Popup.CloseOnEscape
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    topPadding: 0

    property alias currentTab: tabs.currentIndex

    function closeDialog() {
        close()
    }
    // However it closes (its button, Escape, the back key), the kitchen then asks for the orders
    // of the printers chosen now.
    onClosed: Store.requestCurrentOrders()

    header: ColumnLayout {
        spacing: 0
        Label {
            Layout.fillWidth: true
            Layout.margins: 16
            text: dialog.title
            font.pixelSize: 20
            font.bold: true
        }
        TabBar {
            id: tabs
            objectName: "settingsTabs"
            Layout.fillWidth: true
            Repeater {
                model: [{ icon: "store", label: "server and device" },
                        { icon: "print", label: "kitchen printers" },
                        { icon: "phone", label: "assigned tables" }]
                delegate: AppTabButton {
                    required property var modelData
                    objectName: "settingsTab_" + modelData.icon
                    label: modelData.label
                    icon.source: Icons.url(modelData.icon)
                    icon.width: 24
                    icon.height: 24
                }
            }
        }
    }

    contentItem: Item {
        StackLayout {
            // The printer switches end above the close button: on a phone the last one lay under
            // it. The other tabs scroll their last rows clear of it themselves.
            anchors {
                fill: parent
                bottomMargin: currentIndex === 1 ? closeButton.height + 2 * closeButton.anchors.margins : 0
            }
            currentIndex: tabs.currentIndex
            // Every tab is built afresh each time the dialog opens (so the address field starts
            // read-only) and thrown away once it closes: a closed dialog's grids would otherwise
            // lay out every table again on each push.
            Loader {
                active: dialog.visible
                sourceComponent: ServerSettingAction {}
            }
            Loader {
                active: dialog.visible
                sourceComponent: ColumnLayout {
                    spacing: 0
                    // The kitchen viewer's ticket age limits above its printers.
                    KitchenBandsSetting {
                        visible: Store.appType === Tabivo.App_type.kitchenView
                        Layout.fillWidth: true
                    }
                    PrinterSettings {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                }
            }
            Loader {
                active: dialog.visible
                sourceComponent: AssignTableSetting {}
            }
        }

        FloatingButton {
            id: closeButton
            objectName: "settingsClose"
            label: "close dialog"
            anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
            icon.source: Icons.url("close")
            onClicked: dialog.closeDialog()
        }
    }
}
