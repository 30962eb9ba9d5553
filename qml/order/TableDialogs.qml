// The table map's table tag dialog and customer count keypad, opened from the order screen's
// button bar. Each is made when asked for and dropped once it has closed.
import QtQuick
import Tabivo.Core
import "../tablemap"

Item {
    id: host
    objectName: "tableDialogs"
    // The open dialogs (null while closed).
    readonly property QtObject tagDialog: tagLoader.item
    readonly property QtObject countDialog: countLoader.item

    function askTableTag() {
        tagLoader.active = true
        tagLoader.item.ask()
    }
    function askCustomerCount() {
        countLoader.active = true
        countLoader.item.ask(0)
    }

    // Only its keypad step is used here: it stores and sends the count.
    TableEntryFlow {
        id: countFlow
        store: Store
        services: Util
    }
    Loader {
        id: tagLoader
        active: false
        sourceComponent: TableTagDialog {
            onClosed: Qt.callLater(() => { tagLoader.active = false })
        }
    }
    Loader {
        id: countLoader
        active: false
        sourceComponent: CustomerCountDialog {
            flow: countFlow
            onClosed: Qt.callLater(() => { countLoader.active = false })
        }
    }
}
