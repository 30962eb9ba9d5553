// The order dialog of a tile: the order's waiting entries (all of them while "Show all" is on),
// a close button, the "Show all" switch and "Ready All", which serves the waiting entries the
// tile showed. It closes on its close button, on "Ready All" and on a tap outside.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

FlatDialog {
    id: dialog
    property string tableName
    property var orderId
    property var waitingIds: []
    property bool phone: false
    property bool drawer: false
    property bool showAll: false
    signal showAllToggled(bool on)

    objectName: "orderDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: "table: " + tableName
    width: Math.min(550 + leftPadding + rightPadding, parent ? parent.width - 16 : 600)
    height: Math.min(implicitHeight, parent ? parent.height - 16 : 600)

    function readyAll() {
        Store.serveKitchenEntries(waitingIds)
        Util.hapticResponse()
        close()
    }

    contentItem: OrderEntryList {
        objectName: "dialogEntries"
        implicitHeight: Math.max(contentHeight, 80)
        orderId: dialog.orderId
        waitingOnly: !dialog.showAll
        phone: dialog.phone
    }

    footer: RowLayout {
        implicitHeight: 70
        // The fillers spread the controls; on a phone the row has no room for more gaps.
        spacing: 0
        Item { Layout.fillWidth: true }
        AppToolButton {
            objectName: "closeDialogButton"
            label: "close dialog"
            icon.source: Icons.url("backspace")
            icon.width: 40
            icon.height: 40
            icon.color: AppTheme.danger
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            onClicked: {
                Util.hapticResponse()
                dialog.close()
            }
        }
        Item { Layout.fillWidth: true }
        // The project's switch: the style's handle is a shadow the software renderer drops.
        OptionSwitch {
            objectName: "showAllSwitch"
            text: "Show all"
            font.capitalization: Font.MixedCase
            leftPadding: 8
            rightPadding: 8
            checked: dialog.showAll
            onToggled: dialog.showAllToggled(checked)
        }
        Item { Layout.fillWidth: true }
        AppButton {
            objectName: "readyAllButton"
            text: "Ready All"
            font.pixelSize: dialog.drawer ? 20 : 25
            Layout.preferredWidth: dialog.drawer ? 150 : (dialog.phone ? 140 : 200)
            Layout.preferredHeight: dialog.drawer ? 50 : 70
            Material.foreground: AppTheme.onAccent
            // Drawn here: the style's raised background vanishes under the software renderer.
            background: Rectangle {
                radius: 4
                color: AppTheme.danger
            }
            onClicked: dialog.readyAll()
        }
        Item { Layout.fillWidth: true }
    }
}
