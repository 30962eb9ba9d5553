// The tile of one kitchen order (`OrderListTile`), used by the kitchen view's grid and by the
// table map's order-change drawer.
//
// Interface. Use it as the delegate of a `KitchenTileModel`: its required properties are the
// model's roles (`index` is the order's position in the store's `kitchenOrders`, which
// `Store.orderChecked` takes). Set:
//   variant    OrderListTile.KitchenView (default) or OrderListTile.TableMapDrawer. The drawer
//              variant shows a room-service mark once the order is checked, a smaller title and
//              "Ready All" button, the nested entry list on every kitchen viewer (phone or not),
//              and prints "disable bell" when drawn with the total seen at its last tap or with
//              nothing ordered.
//   phone      the device is a phone: on the kitchen view no nested list, and portrait is held.
// A tile whose order has no waiting entry draws nothing (an empty cell keeps its place).
// On the kitchen view the tile shows its age band (on time, getting late, late) by its first
// waiting entry's opening time and the shift's limits, as a mark, a border and in its description.
// A tap checks the order off, gives button feedback and opens the order dialog; when that
// closes, by any means, every entry of the order gets the seen mark. `dialog` is the open order
// dialog, or null.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.impl
import QtQuick.Layouts
import Tabivo.Core
import "../common"
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

AbstractButton {
    id: tile

    enum Variant { KitchenView, TableMapDrawer }

    required property int index
    required property var orderId
    required property string tableName
    required property bool orderChecked
    required property bool seenAny
    required property int waitingCount
    required property int total
    required property date waitingSince
    required property var waitingIds
    required property bool hasWaiting

    property int variant: OrderListTile.KitchenView
    property bool phone: false
    // The order dialog's "Show all" switch, kept by the tile while it lives.
    property bool showAll: false
    // The open order dialog, or null.
    property OrderDialog dialog: null
    // Drawer variant: the total at the last tap (-1: not tapped yet).
    property int rememberedTotal: -1

    readonly property bool drawer: variant === OrderListTile.TableMapDrawer
    readonly property bool kitchenViewer: Store.appType === Tabivo.App_type.kitchenView
    readonly property bool showNested: hasWaiting && kitchenViewer && (drawer || !phone)
    // False while the tile is out of its view's sight: its times then stand still.
    property bool shown: true
    // The opening time: the tile's own creation during its first second, then the first waiting
    // entry's "openOrderTime".
    property date createdAt: SecondClock.currentTime()
    readonly property bool pastFirstSecond: firstSecond.seconds >= 1
    readonly property date openTime: pastFirstSecond ? waitingSince : createdAt
    readonly property string stateText: KitchenView.tileState(orderChecked, seenAny)
    readonly property bool showAge: hasWaiting && !drawer
    readonly property int ageBand: age.band

    objectName: "orderTile_" + orderId
    enabled: hasWaiting
    padding: 10
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: hasWaiting ? "table: " + tableName : ""
    Accessible.description: hasWaiting ? stateText + (showAge ? ", " + age.text : "") + ", " + waitingCount + "/" + total + " waiting, " + elapsed.text : ""
    Accessible.onPressAction: clicked()
    // An emptied tile shows nothing and does nothing; a screen reader passes over it.
    Accessible.ignored: !hasWaiting

    // Follows the clock through the tile's first second only.
    ElapsedTime {
        id: firstSecond
        clock: SecondClock
        from: tile.createdAt
        active: !tile.pastFirstSecond
    }

    // Changes only when the band does, not every second.
    AgeBand {
        id: age
        clock: SecondClock
        from: tile.waitingSince
        active: tile.showAge && tile.visible && tile.shown
        lateMinutes: ShiftOptions.kitchenLateMinutes
        overdueMinutes: ShiftOptions.kitchenOverdueMinutes
    }

    Component.onCompleted: {
        if (phone)
            AppShell.setPortraitLocked(true)
        if (drawer)
            KitchenView.drawerBellDisabled(total, rememberedTotal)
    }
    onTotalChanged: if (drawer) KitchenView.drawerBellDisabled(total, rememberedTotal)

    onClicked: {
        Store.orderChecked(index)
        Util.hapticResponse()
        if (drawer)
            rememberedTotal = total
        if (!tile.dialog)
            tile.dialog = dialogComponent.createObject(tile) as OrderDialog
    }

    background: Rectangle {
        visible: tile.hasWaiting
        radius: 5
        color: AppTheme.of(tile.Material.theme).tileFill
        readonly property bool banded: tile.showAge && age.band !== AgeBand.OnTime
        border.width: tile.visualFocus ? 2 : (banded ? 3 : 1)
        border.color: tile.visualFocus ? tile.Material.accent : (banded ? ageMark.fill : AppTheme.outline)
    }

    contentItem: ColumnLayout {
        visible: tile.hasWaiting
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            IconImage {
                objectName: "infoMark"
                visible: !tile.orderChecked
                source: Icons.url("info")
                color: AppTheme.danger
                sourceSize { width: 32; height: 32 }
            }
            IconImage {
                objectName: "roomServiceMark"
                visible: tile.drawer && tile.orderChecked
                source: Icons.url("room_service")
                color: tile.Material.foreground
                sourceSize { width: 32; height: 32 }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    objectName: "tileTitle"
                    Layout.fillWidth: true
                    text: "table: " + tile.tableName
                    font.pixelSize: tile.drawer ? 23 : 30
                    font.bold: true
                    elide: Text.ElideRight
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    ElapsedLabel {
                        id: elapsed
                        objectName: "tileElapsed"
                        visible: tile.hasWaiting
                        from: tile.openTime
                        shown: tile.shown
                        // Red, light enough on the dark theme's tile to be read (WCAG 4.5:1).
                        color: AppTheme.of(tile.Material.theme).alertText
                        font.pixelSize: 20
                    }
                    AgeMark {
                        id: ageMark
                        objectName: "tileAgeMark"
                        visible: tile.showAge
                        band: age.band
                        text: age.text
                    }
                }
            }
            Rectangle {
                implicitWidth: 80
                implicitHeight: 80
                radius: 40
                color: AppTheme.danger
                Label {
                    objectName: "tileBadge"
                    anchors.centerIn: parent
                    text: tile.waitingCount + "/" + tile.total
                    color: AppTheme.onAccent
                    font.pixelSize: 22
                    font.bold: true
                }
            }
        }
        Rectangle {
            visible: tile.showNested
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.outline
        }
        // Only while shown (a Repeater rather than a Loader: on Qt 6.4 a Loader refuses the
        // components of a file whose components are bound to it).
        Repeater {
            model: tile.showNested ? 1 : 0
            delegate: OrderEntryList {
                objectName: "nestedList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                orderId: tile.orderId
                nested: true
                shown: tile.shown
                phone: tile.phone
            }
        }
    }

    Component {
        id: dialogComponent
        OrderDialog {
            id: orderDialog
            tableName: tile.tableName
            orderId: tile.orderId
            waitingIds: tile.waitingIds
            phone: tile.phone
            drawer: tile.drawer
            showAll: tile.showAll
            onShowAllToggled: (on) => tile.showAll = on
            Component.onCompleted: orderDialog.open()
            onClosed: {
                Store.markOrderSeen(tile.orderId)
                tile.dialog = null
                orderDialog.destroy()
            }
        }
    }
}
