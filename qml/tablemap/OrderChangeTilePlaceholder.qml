// Stands in for the kitchen's order tile in the order-change drawer until that tile is here: the
// order's table and number, shown only while the order has an entry not yet served.
import QtQuick
import QtQuick.Controls
import Tabivo.Core

ItemDelegate {
    id: tile
    required property var mOrderID
    required property var mTableID
    required property bool waiting
    visible: waiting
    height: waiting ? 64 : 0
    text: "table: " + Store.getTableName(mTableID) + "   #" + mOrderID
    font.capitalization: Font.MixedCase
    Accessible.description: "order with items not yet served"
    Accessible.onPressAction: clicked()
}
