// The rows of an entry list (`orderLists`): the kitchen's waiting entries of one order or of all,
// every entry of one order while `waitingOnly` is off, or with `fromHistory` the order's entries
// from the full order list.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabivo.Core

ListView {
    id: list
    property var orderId: undefined
    property bool waitingOnly: true
    property bool fromHistory: false
    property bool nested: false
    property bool phone: false

    clip: true
    // Nested in a tile the list only shows: a tap anywhere on the tile opens its order.
    interactive: !nested
    spacing: 4
    boundsBehavior: Flickable.StopAtBounds
    model: KitchenEntryModel {
        store: Store
        orderId: list.orderId
        waitingOnly: list.waitingOnly
        fromHistory: list.fromHistory
    }
    delegate: OrderEntryRow {
        nested: list.nested
        phone: list.phone
    }
    ScrollIndicator.vertical: ScrollIndicator {}
}
