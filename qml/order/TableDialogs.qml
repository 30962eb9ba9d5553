// The table map's table tag dialog and customer count keypad, opened from the order screen's
// button bar. Each is made when asked for and dropped once it has closed.
import QtQuick
import Tabivo.Core

Item {
    id: host
    objectName: "tableDialogs"
    // The open dialogs (null while closed). Untyped: the loaders know them only as objects.
    readonly property var tagDialog: tagLoader.item
    readonly property var countDialog: countLoader.item

    function askTableTag() {
        tagLoader.setSource("../tablemap/TableTagDialog.qml")
    }
    function askCustomerCount() {
        countLoader.setSource("../tablemap/CustomerCountDialog.qml", { flow: countFlow })
    }

    // Only its keypad step is used here: it stores and sends the count.
    TableEntryFlow {
        id: countFlow
        store: Store
        services: Util
    }
    Loader {
        id: tagLoader
        onLoaded: host.tagDialog.ask()
    }
    Loader {
        id: countLoader
        onLoaded: host.countDialog.ask(0)
    }
    Connections {
        target: host.tagDialog
        ignoreUnknownSignals: true
        function onClosed() { dropTag.start() }
    }
    Connections {
        target: host.countDialog
        ignoreUnknownSignals: true
        function onClosed() { dropCount.start() }
    }
    // A dialog is dropped after its closing signal has returned.
    Timer { id: dropTag; interval: 0; onTriggered: tagLoader.source = "" }
    Timer { id: dropCount; interval: 0; onTriggered: countLoader.source = "" }
}
