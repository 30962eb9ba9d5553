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
    // False while the list is out of its view's sight (a tile scrolled out of the grid's view).
    property bool shown: true
    // The rows show their age bands (the kitchen view's by-entry layout).
    property bool showAge: false

    clip: true
    // Nested in a tile the list only shows: a tap anywhere on the tile opens its order.
    interactive: !nested
    // Nested it never scrolls, so rows below its end are never seen: make none.
    cacheBuffer: nested ? 0 : 320
    spacing: 4
    boundsBehavior: Flickable.StopAtBounds
    model: KitchenEntryModel {
        store: Store
        orderId: list.orderId
        waitingOnly: list.waitingOnly
        fromHistory: list.fromHistory
    }
    delegate: OrderEntryRow {
        id: row
        nested: list.nested
        phone: list.phone
        showAge: list.showAge
        shown: list.shown && row.y + row.height > list.contentY && row.y < list.contentY + list.height
    }
    ScrollIndicator.vertical: ScrollIndicator {}
}
