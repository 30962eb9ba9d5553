// The order screen of one table. Staff order here; a kiosk waits while its table is not opened
// (calling staff from the ready-table panel or the bell), then serves the guest: terms, messages,
// menu, cart, customer menu. The take-away page is this screen's guest body without the wait, the
// back guard and the bell.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tabivo.Core
import "../cart"
import "../components"
import "../components/Icons.js" as Icons
import "../dialogs/MessageBoxes.js" as MessageBoxes
import "../order/MessageBars.js" as MessageBars
import "../order/ExitGesture.js" as ExitGesture
import "../menu/MenuFlows.js" as MenuFlows
import "../AppTheme.js" as AppTheme
import "../tablemap/TableIds.js" as TableIds
import "../order"

Page {
    id: page
    objectName: "TabivoPage"
    property string pageKey
    property bool takeAway: false
    readonly property bool kiosk: Store.appType === Tabivo.App_type.kiosk
    readonly property bool guestScreen: kiosk || takeAway
    readonly property bool mobile: Screens.isMobileDevice(width, height)
    // A guest's screen never has the cart beside the menu, even on a staff tablet.
    readonly property bool posMode: !guestScreen && Screens.isPOSmode(Store.appType, width, height)
    readonly property bool waiting: !takeAway && kiosk && table.known && !table.opened
    readonly property bool showMenu: takeAway || (table.known && !waiting)
    // The application item above the page stack (untyped: reached by what it offers).
    readonly property var app: StackView.view ? StackView.view.parent : null

    // The button bar's table tag and customer count buttons open the table dialogs.
    signal tableTagRequested()
    signal customerCountRequested()
    onTableTagRequested: tableDialogs.askTableTag()
    onCustomerCountRequested: tableDialogs.askCustomerCount()

    background: Rectangle { color: page.takeAway ? AppTheme.takeAwayBackground : AppTheme.of(page.Material.theme).orderBackground }
    focus: true

    function showMessage(text, duration, actionText, action) {
        MessageBars.show(Overlay.overlay, text, duration, actionText, action)
    }
    function leave() {
        const stack = page.StackView.view
        if (stack && stack.currentItem === page)
            stack.pop()
    }
    function leaveToFirstScreen() {
        const stack = page.StackView.view
        if (stack)
            stack.pop(null)
    }
    // One step back from the cart: its drawer closes, or the screen is left; a kiosk stays.
    function stepBack() {
        if (cartDrawer.isOpen) {
            cartDrawer.closeCart()
        } else if (leftDrawer.visible) {
            leftDrawer.close()
        } else if (!kiosk || takeAway) {
            leave()
        }
    }
    // A sent line of the cart shows its dish's details, as a tap on the menu does (nothing for an
    // item out of stock).
    function openItemDetails(menuItemId) {
        MenuFlows.showItemDetails(page, menuItemId, null)
    }
    function backAction() {
        if (takeAway) {
            leave()
        } else if (kiosk) {
            return
        } else if (Store.newOrderEntriesModel.rowCount() > 0) {
            MessageBoxes.messageBoxOkCancelShow(page, "There are unsaved new orders. Do you really want to exit this table?")
                .then(ok => {
                    if (ok) {
                        // Leaving drops the unsent lines: they are not kept for this table.
                        Store.discardCart()
                        page.leave()
                    }
                })
        } else {
            Store.qml_getTables(false)
            leave()
        }
    }
    function applyTableRules() {
        if (takeAway || !table.known)
            return
        if (kiosk) {
            if (Store.kioskTable < 0 && table.status === TableIds.statusNotOpened)
                leaveSoon.start()
            if (!table.opened) {
                Store.clearTable()
                Store.setTableClosed(true)
            }
        } else if (!table.opened && !posMode && !Store.useDelivery) {
            leaveSoon.start()
        }
    }
    function callStaffFromKiosk() {
        Util.alertFeedback()
        Util.playCallStaffSound()
        Store.callStaff(Store.selectTableId, true, 0)
    }
    function announceMessage() {
        if (kiosk && showMenu && Store.newMessage) {
            console.log("enter Timer")
            Util.playCallStaffSound()
        }
    }

    Keys.onBackPressed: event => { event.accepted = true; backAction() }
    Keys.onEscapePressed: event => { event.accepted = true; backAction() }

    // Closes the screen right after the current frame.
    Timer { id: leaveSoon; interval: 0; onTriggered: page.leave() }
    ServedTable {
        id: table
        onChanged: page.applyTableRules()
    }
    Component.onCompleted: {
        applyTableRules()
        announceMessage()
        forceActiveFocus()
    }
    Connections {
        target: Store
        function onNewMessageChanged() { page.announceMessage() }
    }

    ReadyTablePanel {
        anchors.fill: parent
        visible: page.waiting
        tableName: table.name
        onCallStaff: page.callStaffFromKiosk()
    }
    // Repeaters of at most one item stand for Loaders here: on Qt 6.4 a Loader refuses the
    // components of a file whose components are bound to it.
    Repeater {
        model: page.showMenu ? 1 : 0
        delegate: OrderMenuView {
            anchors.fill: parent
            kiosk: page.guestScreen
            mobile: page.mobile
            posMode: page.posMode
            tableName: table.name
            customerCount: table.customerCount
            onMenuPressed: {
                ExitGesture.arm()
                leftDrawer.open()
            }
            onExitPressed: page.leave()
            onTagPressed: page.tableTagRequested()
            onCustomerCountPressed: page.customerCountRequested()
            onCartPressed: cartDrawer.openCart()
            onCartMessage: (text, duration, actionText, action) => page.showMessage(text, duration, actionText, action)
            onCartStepBack: page.stepBack()
            onItemDetailsRequested: menuItemId => page.openItemDetails(menuItemId)
        }
    }
    FloatingButton {
        objectName: "bellButton"
        visible: page.waiting
        label: "Call Staff"
        icon.source: Icons.url("bell")
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        onClicked: page.callStaffFromKiosk()
    }

    TableDialogs { id: tableDialogs }

    // A kiosk left alone with unsent lines asks whether the guest is still ordering, then starts
    // over for the next guest: the unsent lines go (sent ones stay), the first menu group shows.
    KioskIdleWatch {
        id: idleWatch
        objectName: "kioskIdleWatch"
        clock: SecondClock
        window: page.Window.window
        store: Store
        active: page.kiosk && !page.takeAway && page.showMenu
        cartLines: Store.getNewOrderCount
        sending: Store.orderMutex
        inDoubt: Store.orderInDoubt
        idleSeconds: ShiftOptions.kioskIdleSeconds
        countdownSeconds: ShiftOptions.kioskCountdownSeconds
        onResetDue: page.startOver()
    }
    KioskIdleDialog { watch: idleWatch }
    // The watch has emptied the cart and chosen the first group: what the guest left open closes.
    function startOver() {
        cartDrawer.closeCart()
        leftDrawer.close()
        const stack = page.StackView.view
        if (stack && stack.currentItem !== page)
            stack.pop(page)
    }

    Drawer {
        id: leftDrawer
        objectName: page.guestScreen ? "customerDrawer" : "staffDrawer"
        edge: Qt.LeftEdge
        width: Math.min(page.width * 0.8, 320)
        height: page.height
        interactive: page.StackView.status === StackView.Active && page.showMenu
        contentItem: DrawerFrame {
            name: page.guestScreen ? "customer menu" : "staff menu"
            closeLabel: "close " + name
            // The customer menu's coloured header has room for the button.
            overContent: page.guestScreen
            closeColor: page.guestScreen ? AppTheme.onAccent : Material.foreground
            onCloseRequested: leftDrawer.close()
            Repeater {
                model: leftDrawer.visible && !page.guestScreen ? 1 : 0
                delegate: SideMenuGroupGrid {
                    anchors.fill: parent
                    onChosen: if (!page.posMode) leftDrawer.close()
                }
            }
            Repeater {
                model: leftDrawer.visible && page.guestScreen ? 1 : 0
                delegate: CustomerDrawerContent {
                    anchors.fill: parent
                    callStaffOn: table.callStaff
                    requestBillOn: table.requestBill
                    onDone: leftDrawer.close()
                    onStoreNameDoubleTapped: {
                        if (ExitGesture.doubleTap()) {
                            leftDrawer.close()
                            page.leaveToFirstScreen()
                        }
                    }
                }
            }
        }
    }
    Drawer {
        id: cartDrawer
        objectName: "cartDrawer"
        // Set by the cart button and cleared by a step back at once (the drawer's own state
        // lags behind its closing animation).
        property bool isOpen: false
        function openCart() {
            isOpen = true
            open()
        }
        function closeCart() {
            isOpen = false
            close()
        }
        edge: Qt.RightEdge
        width: Math.min(page.width * 0.9, 420)
        height: page.height
        interactive: page.StackView.status === StackView.Active && page.showMenu && !page.posMode
        onAboutToShow: isOpen = true
        onClosed: isOpen = false
        contentItem: DrawerFrame {
            name: "cart"
            closeLabel: "close cart"
            onCloseRequested: cartDrawer.closeCart()
            Repeater {
                model: cartDrawer.visible && Store.isShowCart && !page.posMode ? 1 : 0
                delegate: CartList {
                    anchors.fill: parent
                    onMessage: (text, duration, actionText, action) => page.showMessage(text, duration, actionText, action)
                    onStepBack: page.stepBack()
                    onItemDetailsRequested: menuItemId => page.openItemDetails(menuItemId)
                }
            }
        }
    }
}
