// The table map's order-change drawer (left side): the kitchen orders that still have items to
// serve and the order history. Its content and the history are made only while they are open.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import "../kitchen"

Drawer {
    id: drawer
    objectName: "orderChangeDrawer"
    edge: Qt.LeftEdge
    // Takes the keyboard when open, so that Escape closes it rather than leaving the page.
    focus: true
    // Drawn flat: the style's raised drawer is painted through a shadow effect that the software
    // renderer cannot draw, and its whole background vanished with it.
    Material.elevation: 0
    background: Rectangle { color: drawer.Material.dialogColor }
    width: Math.min(420, parent ? parent.width * 0.9 : 420)
    height: parent ? parent.height : 600

    Loader {
        id: contentLoader
        anchors.fill: parent
        active: drawer.visible
        sourceComponent: OrderChangeList {}
    }
    Connections {
        target: contentLoader.item
        ignoreUnknownSignals: true
        function onHistoryRequested() { historyLoader.active = true }
    }

    Loader {
        id: historyLoader
        active: false
        sourceComponent: HistoryDialog {}
        onLoaded: (historyLoader.item as HistoryDialog).open()
    }
    Connections {
        target: historyLoader.item
        ignoreUnknownSignals: true
        // Unloaded once the closing has been handled, not from inside the dialog's own signal.
        function onClosed() { unload.start() }
    }
    Timer {
        id: unload
        interval: 0
        onTriggered: historyLoader.active = false
    }
}
