// The table map: the table groups as tabs and the tables of the chosen group with their state.
// A tap enters a table (or, in move mode, moves an order); the take-away group shows the
// take-away slots. Leaving the page signs the waiter out unless "Stay Logged In" is set.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import Tabivo
import "../components"
import "../tablemap"
import "../link"
import "../components/Icons.js" as Icons
import "../tablemap/TableIds.js" as TableIds
import "../AppTheme.js" as AppTheme
import "../Routes.js" as Routes

Page {
    id: page
    objectName: "TablePage"
    property string pageKey
    property bool disposed: false
    readonly property bool staff: Store.appType === Tabivo.App_type.staffOrder
    // The drawers open by a swipe only while this page is the one shown.
    readonly property bool shown: page.StackView.status === StackView.Active

    // Escape and the system back key leave the page, whatever holds the keyboard focus; an open
    // dialog or drawer takes them first (a modal pop-up blocks the page's shortcuts).
    Shortcut {
        sequences: ["Esc", "Back"]
        enabled: page.shown
        onActivated: page.leave()
    }
    Component.onCompleted: if (staff) refresh.start()
    Component.onDestruction: disposeTablePage()

    // The application item above the page stack, reached by what it offers: its type name is not
    // resolved in every engine the page runs in.
    readonly property var app: StackView.view ? StackView.view.parent : null
    function navigate(name) {
        return page.app && page.app.navigate ? page.app.navigate(name) : null
    }
    // Stops the refresh and signs out; runs once, however the page is left.
    function disposeTablePage() {
        if (disposed)
            return
        disposed = true
        refresh.stop()
        Store.leaveTablePage()
    }
    function leave() {
        disposeTablePage()
        if (page.StackView.view)
            page.StackView.view.pop()
    }

    TableTapHandler {
        id: tapHandler
        store: Store
        services: Util
        onNavigateRequested: route => page.navigate(route)
    }
    TableMapDialogs { asker: tapHandler }
    TableRefreshTimer {
        id: refresh
        store: Store
        services: Util
    }

    header: ToolBar {
        objectName: "tableMapBar"
        // The bar's white title and icons need a dark bar in either theme.
        background: Rectangle { color: AppTheme.appBar }
        RowLayout {
            anchors.fill: parent
            AppToolButton {
                objectName: Store.bShowOrderChange && page.staff ? "orderChangeButton" : "backButton"
                label: Store.bShowOrderChange && page.staff ? "orders changed" : "back"
                icon.source: Icons.url(Store.bShowOrderChange && page.staff ? "notifications" : "arrow_back")
                icon.color: Store.bShowOrderChange && page.staff ? AppTheme.alarm : AppTheme.onAccent
                onClicked: {
                    if (Store.bShowOrderChange && page.staff) {
                        Store.switchShowAlert()
                        orderChanges.open()
                    } else {
                        page.leave()
                    }
                }
            }
            Label {
                objectName: "tableMapTitle"
                Layout.fillWidth: true
                text: Store.isTableMove ? "table moving..." : "tables"
                color: AppTheme.onAccent
                font.pixelSize: 20
                elide: Text.ElideRight
            }
            AppToolButton {
                objectName: "lastOrderButton"
                label: "last order"
                icon.source: Icons.url("warning")
                icon.color: AppTheme.onAccent
                onClicked: lastOrder.ask()
            }
            AppToolButton {
                objectName: "moveButton"
                label: Store.isTableMove ? "move table, on" : "move table"
                icon.source: Icons.url("swap_horiz")
                icon.color: Store.isTableMove ? AppTheme.alarm : AppTheme.onAccent
                onClicked: tapHandler.switchMoveMode()
            }
            LinkIndicator {
                label: Store.isConnected ? "connected" : "not connected, reconnect"
                // Connects at once, as it always did; the panel tells how it goes.
                onTapped: if (!Store.isConnected) Store.qml_getTables(false)
            }
            AppToolButton {
                objectName: "settingsDrawerButton"
                label: "table map settings"
                icon.source: Icons.url("menu")
                icon.color: AppTheme.onAccent
                onClicked: settings.open()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        TableGroupBar { Layout.fillWidth: true }
        Rectangle { Layout.fillWidth: true; height: 1; color: AppTheme.divider }
        Item {
            id: gridArea
            Layout.fillWidth: true
            Layout.fillHeight: true
            readonly property var group: Store.selectTableGroupId
            readonly property bool loading: group === undefined || group === null
            BusyIndicator {
                anchors.centerIn: parent
                running: gridArea.loading
                visible: running
            }
            TakeAwayGrid {
                anchors.fill: parent
                visible: gridArea.group === TableIds.takeAway
                onSlotTapped: slot => {
                    Store.openTakeAwaySlot(slot)
                    page.navigate(Routes.names.takeAway)
                }
                onNewOrder: {
                    Store.newTakeAwayOrder()
                    page.navigate(Routes.names.takeAway)
                }
            }
            TableMapGrid {
                anchors.fill: parent
                visible: !gridArea.loading && gridArea.group !== TableIds.takeAway
                onTableTapped: tableId => tapHandler.tapTable(tableId)
                onTableHeld: tableId => tapHandler.longPressTable(tableId)
            }
        }
    }

    OrderChangeDrawer {
        id: orderChanges
        interactive: page.staff && page.shown
    }
    SettingsDrawer {
        id: settings
        interactive: page.shown
        onRowChosen: route => {
            if (route === "banGroups")
                banGroups.open()
            else if (route === "kitchenGroups")
                kitchenGroups.open()
            else if (route === "assignedTables")
                assignedTables.open()
        }
    }
    LastOrderDialog {
        id: lastOrder
        taps: tapHandler
    }
    MenuGroupMarksDialog {
        id: banGroups
        objectName: "banGroupDialog"
        mark: "alcohol"
    }
    MenuGroupMarksDialog {
        id: kitchenGroups
        objectName: "kitchenGroupDialog"
        mark: "kitchen"
    }
    AssignedTablesDialog { id: assignedTables }
}
