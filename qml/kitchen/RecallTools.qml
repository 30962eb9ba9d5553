// The title bar's recall: "recall last" makes the whole order served last on this device wait
// again in one tap; the list button opens the last served orders to pick another. What a recall
// did is told in the window's message bar; a recall that could not go out is told by the store.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../order/MessageBars.js" as MessageBars
import "../components/Icons.js" as Icons

RowLayout {
    id: tools
    objectName: "recallTools"
    property bool phone: false
    // The open list, or null.
    property RecallDialog dialog: null
    spacing: 0

    ServedOrdersModel {
        id: served
        store: Store
        onRecalled: message => MessageBars.show(tools.Overlay.overlay, message)
    }

    AppToolButton {
        objectName: "recallLastButton"
        label: "recall last"
        icon.source: Icons.url("replay")
        enabled: served.canRecallLast
        Accessible.description: served.canRecallLast ? "table: " + served.lastTable : served.reason
        onClicked: {
            Util.hapticResponse()
            served.recallLast()
        }
    }
    AppToolButton {
        objectName: "servedOrdersButton"
        label: "served orders"
        icon.source: Icons.url("receipt")
        enabled: served.count > 0
        Accessible.description: served.count > 0 ? served.count + " to pick from" : served.reason
        onClicked: {
            if (!tools.dialog)
                tools.dialog = listComponent.createObject(tools, { model: served, phone: tools.phone }) as RecallDialog
        }
    }

    Component {
        id: listComponent
        RecallDialog {
            id: list
            Component.onCompleted: list.open()
            onClosed: {
                tools.dialog = null
                list.destroy()
            }
        }
    }
}
