// The question of a kiosk left alone with a full cart: is the guest still ordering? A large
// countdown and a large button that keeps the cart. It follows the idle watch: shown while the
// watch asks, gone when a touch or the button ends the question or the countdown runs out.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../AppTheme.js" as AppTheme

FlatDialog {
    id: dialog
    objectName: "kioskIdleDialog"
    // Given by the page; the dialog stays hidden without one.
    property KioskIdleWatch watch: null

    visible: watch ? watch.asking : false
    modal: true
    // A tap anywhere counts as the guest being there: the watch ends the question itself.
    closePolicy: Popup.NoAutoClose
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 480, 480)
    padding: 24
    title: "Are you still ordering?"

    contentItem: ColumnLayout {
        spacing: 16
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: "Your order has not been sent yet. Without a touch, it is cleared for the next guest in:"
        }
        Label {
            objectName: "kioskIdleRemaining"
            Layout.alignment: Qt.AlignHCenter
            text: (dialog.watch ? dialog.watch.remaining : 0) + " s"
            font.pixelSize: 56
            font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: (dialog.watch ? dialog.watch.remaining : 0) + " seconds left"
        }
        AppButton {
            objectName: "kioskIdleKeep"
            Layout.fillWidth: true
            Layout.preferredHeight: 72
            text: "I'm still ordering"
            font.pixelSize: 22
            highlighted: true
            Material.accent: AppTheme.kioskIdleAccent
            onClicked: if (dialog.watch) dialog.watch.keep()
        }
    }
}
