// The kitchen view ("/orderView"): the kitchen's orders as tiles (by order) or its waiting
// entries as one list (by entry), the layout switch and the history. While shown it checks the
// hub every 10 seconds and starts a reconnection when the hub is down. Its title bar shows the
// connection; down longer than the server's time-out, a banner across the top says so. Its
// all-day button opens the counts of every waiting dish: beside the tiles, or over them on a phone.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../kitchen"
import "../link"
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

Page {
    id: page
    objectName: "OrderViewPage"
    property string pageKey
    title: "Order"

    readonly property bool phone: Screens.isMobileDevice(width, height)
    readonly property bool portrait: Screens.isPortrait(width, height)
    // One column fewer beside the all-day counts, so that tiles keep their width.
    readonly property int columns: phone ? 1 : (portrait ? 2 : 3) - (allDayOpen ? 1 : 0)
    readonly property bool shown: StackView.status === StackView.Active
    // The link shown by the title bar's icon and the banner; a test gives a watch of its own.
    property var linkWatch: HubLink
    // The open history dialog, or null.
    property HistoryDialog historyDialog: null
    property bool allDayOpen: false
    readonly property int allDayWidth: phone ? width : Math.min(380, width / 3)

    function back() {
        const view = page.StackView.view
        if (view && view.depth > 1)
            view.pop()
    }
    focus: true
    Keys.onEscapePressed: back()
    Keys.onBackPressed: back()

    Timer {
        interval: 10000
        repeat: true
        running: page.shown
        onTriggered: Store.checkHubConnection()
    }

    header: ToolBar {
        Material.foreground: page.Material.foreground
        // Drawn here: the style's bar (a shadowed layer) does not show under the software renderer.
        background: Rectangle {
            color: AppTheme.of(page.Material.theme).toolBar
        }
        RowLayout {
            anchors.fill: parent
            AppToolButton {
                objectName: "backButton"
                label: "back"
                icon.source: Icons.url("arrow_back")
                visible: page.StackView.view && page.StackView.view.depth > 1
                onClicked: page.back()
            }
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 12
                text: page.title
                font.pixelSize: 22
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
            }
            LinkIndicator {
                id: linkIndicator
                watch: page.linkWatch
                connectedColor: page.Material.foreground
                offlineColor: AppTheme.of(page.Material.theme).offlineText
            }
            AppToolButton {
                objectName: "allDayButton"
                label: page.allDayOpen ? "hide all-day counts" : "show all-day counts"
                icon.source: Icons.url("view_list")
                highlighted: page.allDayOpen
                onClicked: page.allDayOpen = !page.allDayOpen
            }
            AppToolButton {
                objectName: "layoutButton"
                label: Store.kitchenview_isShowByOrder ? "show by entry" : "show by order"
                icon.source: Icons.url("filter_9_plus")
                onClicked: Store.switchKitchenViewLayout()
            }
            RecallTools { phone: page.phone }
            AppToolButton {
                objectName: "historyButton"
                label: "history"
                icon.source: Icons.url("history")
                onClicked: {
                    if (!page.historyDialog)
                        page.historyDialog = history.createObject(page, { phone: page.phone }) as HistoryDialog
                }
            }
        }
    }

    OfflineBanner {
        id: offlineBanner
        anchors { left: parent.left; right: parent.right; top: parent.top }
        health: linkIndicator.health
        large: !page.phone
    }

    // Only the chosen layout exists (a Repeater rather than a Loader: on Qt 6.4 a Loader refuses
    // the components of a file whose components are bound to it).
    Item {
        id: body
        objectName: "orderViewBody"
        anchors.fill: parent
        anchors.margins: 5
        anchors.rightMargin: page.allDayOpen && !page.phone ? page.allDayWidth + 5 : 5
        // On a phone the counts take the whole body while open.
        visible: !(page.allDayOpen && page.phone)
        // Nothing goes under the banner.
        anchors.topMargin: offlineBanner.visible ? offlineBanner.height + 5 : 5
        Repeater {
            model: Store.kitchenview_isShowByOrder ? 1 : 0
            delegate: byOrder
        }
        Repeater {
            model: Store.kitchenview_isShowByOrder ? 0 : 1
            delegate: byEntry
        }
    }

    Repeater {
        model: page.allDayOpen ? 1 : 0
        delegate: AllDayPanel {
            anchors { top: body.top; bottom: body.bottom; right: body.parent.right; rightMargin: 5 }
            width: page.allDayWidth - (page.phone ? 10 : 0)
            phone: page.phone
        }
    }

    Component {
        id: byOrder
        GridView {
            width: body.width
            height: body.height
            id: grid
            objectName: "tileGrid"
            clip: true
            cellWidth: width / page.columns
            cellHeight: page.phone ? 130 : Math.max(260, Math.min(420, (page.height - 70) / 2))
            boundsBehavior: Flickable.StopAtBounds
            model: KitchenTileModel { store: Store }
            ScrollIndicator.vertical: ScrollIndicator {}
            delegate: Item {
                id: cell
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
                width: grid.cellWidth
                height: grid.cellHeight
                OrderListTile {
                    anchors.fill: parent
                    anchors.margins: 2.5
                    index: cell.index
                    orderId: cell.orderId
                    tableName: cell.tableName
                    orderChecked: cell.orderChecked
                    seenAny: cell.seenAny
                    waitingCount: cell.waitingCount
                    total: cell.total
                    waitingSince: cell.waitingSince
                    waitingIds: cell.waitingIds
                    hasWaiting: cell.hasWaiting
                    phone: page.phone
                    shown: cell.y + cell.height > grid.contentY && cell.y < grid.contentY + grid.height
                }
            }
        }
    }

    Component {
        id: byEntry
        OrderEntryList {
            width: body.width
            height: body.height
            objectName: "entryList"
            phone: page.phone
            showAge: true
        }
    }

    Component {
        id: history
        HistoryDialog {
            id: dialog
            Component.onCompleted: dialog.open()
            onClosed: {
                page.historyDialog = null
                dialog.destroy()
            }
        }
    }
}
