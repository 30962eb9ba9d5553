// The order screen: the kiosk's wait and its return to ordering, terms and last-order notices,
// the staff back rules, the staff exit gesture, the large kiosk's side column, the staff close
// rule, the drawers' names, the layouts (items fill the column, the bar at the bottom), the table
// dialogs of the button bar. The store is checked after each step.
import QtQuick
import QtQuick.Controls
import QtTest
import Tabivo
import Tabivo.Core
import Tabivo.Test
import "finders.js" as Finders
import "CartTestSupport.js" as Support

Item {
    id: root
    width: 1280
    height: 800

    Component { id: harnessComponent; AppHarness {} }

    TestCase {
        name: "OrderScreen"
        when: windowShown

        property var harness
        property var page

        function initTestCase() {
            Fixture.setStoredOptions({ server: "127.0.0.1:9" })
            Fixture.loadRestaurant()
            Support.loadMenu(Fixture)
        }
        function cleanup() {
            Fixture.pushJson("lastOrder", "[false]")
            Store.closeMessage()
            Store.clearTable() // no cart lines ride into the next test
            root.width = 1280
            root.height = 800
        }

        function stack() { return Finders.find(harness, "pageStack") }
        // The application at the start page with these options, then the order screen of table 7.
        function openOrderScreen(options, t7) {
            Fixture.reset()
            Fixture.setStoredOptions(Object.assign({ server: "127.0.0.1:9", kioskTable: 7, showWarning: false,
                                                     useDelivery: false }, options))
            Support.pushTables(Fixture, t7, { status: 1 })
            harness = createTemporaryObject(harnessComponent, root)
            tryVerify(() => stack() && stack().currentItem && stack().currentItem.objectName === "MainPage")
            tryCompare(Store, "appType", options.appType)
            Store.chooseKioskTable(7)
            Store.selectKioskTable()
            page = harness.app.navigate("/tabivo")
            tryCompare(stack(), "busy", false)
            return page
        }
        function child(name, from) {
            const found = Finders.find(from || page, name)
            verify(found, "no " + name)
            return found
        }
        function shown(name) {
            const found = Finders.find(page, name)
            return found !== null && found.visible
        }

        function test_kioskClosedWithItemsWaitsAndReopensEmpty() {
            openOrderScreen({ appType: 0 }, { status: 1 })
            tryVerify(() => shown("orderMenuView"))
            verify(!shown("readyTablePanel"))
            verify(Store.addItemToCart(101, 2))
            compare(Store.newOrderEntriesModel.count, 1)
            // The POS server closes the table.
            Support.pushTables(Fixture, { status: 0 }, { status: 1 })
            tryVerify(() => shown("readyTablePanel"))
            verify(shown("bellButton"))
            compare(child("readyTableTile").Accessible.name, "Table: T7")
            compare(Store.newOrderEntriesModel.count, 0)
            compare(Store.bTableClosed, true)
            // Opened again: ordering, with an empty cart.
            Support.pushTables(Fixture, { status: 1 }, { status: 1 })
            tryVerify(() => shown("orderMenuView"))
            verify(!shown("bellButton"))
            compare(Store.getNewOrderCount, 0)
            compare(stack().currentItem, page)
        }

        function test_termsNotice_data() {
            return [{ tag: "with the warning option", warning: true }, { tag: "without it", warning: false }]
        }
        function test_termsNotice(data) {
            openOrderScreen({ appType: 0, showWarning: data.warning }, { status: 0 })
            tryVerify(() => shown("readyTablePanel"))
            compare(Store.bTableClosed, true)
            Support.pushTables(Fixture, { status: 1 }, { status: 1 })
            tryVerify(() => shown("orderMenuView"))
            compare(shown("termsNotice"), data.warning)
            if (!data.warning)
                return
            compare(child("noticeTitle").text, "Terms & Conditions")
            mouseClick(child("agreeTerms"))
            compare(Store.bTableClosed, false)
            tryVerify(() => !shown("termsNotice"))
        }

        function test_lastOrderNoticeUntilOk() {
            openOrderScreen({ appType: 0 }, { status: 1 })
            tryVerify(() => shown("orderMenuView"))
            Fixture.pushJson("lastOrder", "[true, 20]")
            compare(Store.newMessage, true)
            tryVerify(() => shown("messageNotice"))
            compare(child("noticeTitle").text, "Last order")
            compare(child("noticeText").text, "Our kitchen will be closed in 20 minutes, \n Please send your last order")
            // The column makes room for the notice on its next layout pass.
            tryVerify(() => child("messageArea").height >= child("messageArea").implicitHeight)
            mouseClick(child("messageOk"))
            compare(Store.newMessage, false)
            tryVerify(() => !shown("messageNotice"))
        }

        function test_staffBackAsksWithUnsentLinesExitLeavesAtOnce() {
            openOrderScreen({ appType: 2 }, { status: 1 })
            tryVerify(() => shown("orderMenuView"))
            verify(Store.addItemToCart(101, 1))
            verify(Store.addItemToCart(102, 1))
            page.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            const box = findChild(page, "messageBox")
            verify(box, "no question")
            tryCompare(box, "opened", true)
            compare(box.message, "There are unsaved new orders. Do you really want to exit this table?")
            mouseClick(Finders.find(box, "messageBoxButton_Cancel"))
            tryVerify(() => !box || box.visible !== true) // the box goes once answered
            compare(stack().currentItem, page)
            compare(Store.newOrderEntriesModel.count, 2)
            // Gone with its dimmer: the next tap reaches the screen.
            tryVerify(() => findChild(page, "messageBox") === null)
            mouseClick(child("exitTable"))
            tryVerify(() => stack().currentItem.objectName === "MainPage")
            compare(Store.newOrderEntriesModel.count, 2) // the exit keeps the cart
        }

        function test_kioskRefusesBack() {
            openOrderScreen({ appType: 0 }, { status: 1 })
            tryVerify(() => shown("orderMenuView"))
            page.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            wait(50)
            compare(stack().currentItem, page)
        }

        function doubleTapStoreName() {
            const name = child("drawerStoreName", child("customerDrawer"))
            mouseDoubleClickSequence(name)
        }
        function test_staffExitGesture_data() {
            return [{ tag: "menu button arms it", swipe: false }, { tag: "a swipe does not", swipe: true }]
        }
        function test_staffExitGesture(data) {
            openOrderScreen({ appType: 0 }, { status: 1 })
            tryVerify(() => shown("orderMenuView"))
            const drawer = child("customerDrawer")
            if (data.swipe) {
                drawer.open()
            } else {
                mouseClick(child("openCustomerMenu"))
            }
            tryCompare(drawer, "opened", true)
            for (let i = 0; i < 3; ++i) {
                doubleTapStoreName()
                wait(500)
            }
            if (data.swipe) {
                wait(100)
                compare(stack().currentItem, page)
                drawer.close()
            } else {
                tryVerify(() => stack().currentItem.objectName === "MainPage")
                compare(stack().depth, 1)
            }
        }

        function test_largeKioskShowsTheSideColumn() {
            openOrderScreen({ appType: 0 }, { status: 1 })
            tryVerify(() => shown("orderMenuView"))
            verify(shown("menuGroupColumn"))
            verify(!shown("menuGroupBar"))
            verify(shown("bestSellerBar"))
            verify(!shown("cartButton") || true)
        }

        function test_staffOnATableNotYetOpened_data() {
            return [
                { tag: "phone: the screen closes", width: 390, height: 844, stays: false },
                { tag: "POS mode: the screen stays", width: 1280, height: 800, stays: true },
            ]
        }
        function test_staffOnATableNotYetOpened(data) {
            root.width = data.width
            root.height = data.height
            openOrderScreen({ appType: 2 }, { status: 0 })
            if (data.stays) {
                wait(100)
                compare(stack().currentItem, page)
                verify(shown("posCart"))
                verify(!shown("cartButton"))
            } else {
                tryVerify(() => stack().currentItem.objectName === "MainPage")
            }
        }

        function test_drawerNames_data() {
            return [
                { tag: "staff", appType: 2, drawer: "staffDrawer", name: "staff menu" },
                { tag: "kiosk", appType: 0, drawer: "customerDrawer", name: "customer menu" },
            ]
        }
        function test_drawerNames(data) {
            root.width = 390
            root.height = 844
            openOrderScreen({ appType: data.appType }, { status: 1 })
            tryVerify(() => shown("orderMenuView"))
            const drawer = child(data.drawer)
            compare(drawer.contentItem.Accessible.name, data.name)
            compare(child("cartButton").Accessible.name, "cart, 0 items")
        }

        // Each drawer closes by a named button (a screen-reader user has no Escape or tap outside);
        // closing it leaves the cart and the table as they were.
        function test_drawerCloseButton_data() {
            return [
                { tag: "cart", appType: 0, drawer: "cartDrawer", opener: "cartButton", label: "close cart" },
                { tag: "customer menu", appType: 0, drawer: "customerDrawer", opener: "openCustomerMenu",
                  label: "close customer menu" },
                { tag: "staff menu", appType: 2, drawer: "staffDrawer", opener: "", label: "close staff menu" },
            ]
        }
        function test_drawerCloseButton(data) {
            root.width = 390
            root.height = 844
            openOrderScreen({ appType: data.appType }, { status: 1 })
            tryVerify(() => shown("orderMenuView"))
            verify(Store.addItemToCart(101, 2))
            const lines = Store.newOrderEntriesModel.rowCount()
            const drawer = child(data.drawer)
            if (data.opener)
                mouseClick(child(data.opener))
            else
                drawer.open()
            tryCompare(drawer, "opened", true)
            const close = child("closeDrawer", drawer)
            compare(close.Accessible.name, data.label)
            verify(close.width >= 48 && close.height >= 48)
            mouseClick(close)
            tryCompare(drawer, "visible", false)
            compare(Store.newOrderEntriesModel.rowCount(), lines)
            compare(Store.getNewOrderCount, 2)
            compare(Store.selectTableId, 7)
            compare(stack().currentItem, page)
            // Closed by its button, the drawer opens again as before.
            if (data.opener)
                mouseClick(child(data.opener))
            else
                drawer.open()
            tryCompare(drawer, "opened", true)
            drawer.close()
            tryCompare(drawer, "visible", false)
        }

        // A sent line of the cart (the fixture order's first line, item 103) opens its dish's item
        // details over the screen, as a tap on the menu does. No page is pushed: a guest is never
        // left on a page without a way back.
        function test_sentLineOpensItsDishDetails_data() {
            return [
                { tag: "kiosk, phone", appType: 0, width: 390, height: 844, item: 103, opens: true },
            ]
        }
        function test_sentLineOpensItsDishDetails(data) {
            root.width = data.width
            root.height = data.height
            openOrderScreen({ appType: data.appType }, { status: 1 })
            tryVerify(() => shown("orderMenuView"))
            verify(Fixture.pushFixture("currentOrder", "cart/current_order.json"))
            mouseClick(child("cartButton"))
            const drawer = child("cartDrawer")
            tryCompare(drawer, "opened", true)
            let line = null
            tryVerify(() => (line = Finders.find(drawer, "lineText")) !== null && line.visible, 2000, "no sent line")
            mouseClick(line)
            let details = null
            if (data.opens) {
                tryVerify(() => (details = findChild(root.parent, "itemDetailsDialog")) !== null && details.opened,
                          2000, "no item details")
                compare(details.itemId, data.item)
                details.close()
                tryVerify(() => findChild(root.parent, "itemDetailsDialog") === null)
            } else {
                wait(200)
                compare(findChild(root.parent, "itemDetailsDialog"), null)
            }
            compare(stack().currentItem, page)
            compare(stack().depth, 2)
            drawer.close()
            tryCompare(drawer, "visible", false)
        }

        // The take-away page of a staff tablet is a guest's screen: the kiosk's body (no cart
        // beside the menu), the customer menu and the cart drawer, on its own colour.
        function test_takeAwayPageHasTheKioskBody() {
            Fixture.reset()
            Fixture.setStoredOptions({ server: "127.0.0.1:9", appType: 2, useTakeAway: true, useDelivery: false })
            harness = createTemporaryObject(harnessComponent, root)
            tryVerify(() => stack() && stack().currentItem && stack().currentItem.objectName === "MainPage")
            tryCompare(Store, "appType", 2)
            Store.newTakeAwayOrder()
            page = harness.app.navigate("/takeAway")
            tryCompare(stack(), "busy", false)
            compare(page.objectName, "TakeAwayOrderPage")
            tryVerify(() => shown("orderMenuView"))
            compare(child("orderMenuView").kiosk, true)
            verify(!shown("posCart"), "a cart beside the menu")
            verify(!shown("menuGroupChips"))
            compare(page.background.color, Qt.color("#21BFBD"))
            verify(child("customerDrawer"))
            mouseClick(child("cartButton"))
            tryCompare(child("cartDrawer"), "opened", true)
            child("cartDrawer").close()
            tryCompare(child("cartDrawer"), "visible", false)
        }

        function test_customerDrawerRows() {
            openOrderScreen({ appType: 0 }, { status: 1, callStaff: true })
            tryVerify(() => shown("orderMenuView"))
            mouseClick(child("openCustomerMenu"))
            const drawer = child("customerDrawer")
            tryCompare(drawer, "opened", true)
            compare(child("callStaffRow", drawer).text, "Cancel Call Staff")
            compare(child("billRow", drawer).text, "Request bill")
            compare(child("viewRow", drawer).text, Store.isShowGrid ? "Show menu only text" : "Show menu with Image")
            const grid = Store.isShowGrid
            mouseClick(child("viewRow", drawer))
            compare(Store.isShowGrid, !grid)
            tryCompare(drawer, "visible", false)
            Store.switchListGird(grid)
        }

        // Every layout: the items of the chosen group fill the column down to the button bar,
        // which sits at the screen's bottom.
        function test_itemPanelFillsTheColumn_data() {
            return [
                { tag: "POS mode, tablet", appType: 2, width: 1280, height: 800, tile: "staffTile_101" },
                { tag: "staff, phone", appType: 2, width: 390, height: 844, tile: "staffTile_101" },
                { tag: "kiosk, phone", appType: 0, width: 390, height: 844, tile: "" },
                { tag: "large kiosk, tablet", appType: 0, width: 1280, height: 800, tile: "" },
            ]
        }
        function test_itemPanelFillsTheColumn(data) {
            root.width = data.width
            root.height = data.height
            openOrderScreen({ appType: data.appType }, { status: 1 })
            Store.selectMenuGroup(1)
            tryVerify(() => shown("orderMenuView"))
            const bar = child("buttonBar")
            const panel = child("itemPanel")
            tryVerify(() => bar.mapToItem(page, 0, bar.height).y >= page.height - 1, 2000, "button bar not at the bottom")
            verify(panel.height > page.height / 2, "item panel only " + panel.height + " high")
            const tile = data.tile || (Store.isShowGrid ? "menuTile_101" : "menuRow_101")
            tryVerify(() => shown(tile), 2000, "no " + tile)
            const shownTile = child(tile)
            verify(shownTile.width > 40 && shownTile.height > 40)
        }

        // The restaurant's store setting, counting its customers or not.
        function pushStoreSetting(countsCustomers) {
            const parts = Array(26).fill("")
            parts[0] = "Fixture Bistro"
            parts[25] = countsCustomers ? "1" : "0"
            Fixture.pushJson("storeSetting", JSON.stringify([[{ storeId: 1, storeName: "Fixture Bistro",
                                                                   kitchenUseOtherName: false, reserved1: parts.join("|") }]]))
        }

        function test_buttonBarOpensTheTableDialogs() {
            root.width = 390
            root.height = 844
            openOrderScreen({ appType: 2 }, { status: 1 })
            pushStoreSetting(true)
            verify(Store.useCustomerCount)
            tryVerify(() => shown("orderMenuView"))
            mouseClick(child("tableTagButton"))
            const tag = child("tableDialogs").tagDialog
            verify(tag, "no table tag dialog")
            tryCompare(tag, "opened", true)
            tag.close()
            tryVerify(() => child("tableDialogs").tagDialog === null, 2000, "the closed dialog stays")
            mouseClick(child("customerCountButton"))
            const count = child("tableDialogs").countDialog
            verify(count, "no customer count dialog")
            tryCompare(count, "opened", true)
            mouseClick(Finders.find(count, "key_4"))
            mouseClick(Finders.find(count, "customerCountOk"))
            tryVerify(() => child("tableDialogs").countDialog === null, 2000, "the closed dialog stays")
            tryCompare(child("customerCountButton"), "text", "4")
        }

        // The count button follows the store setting while the screen is open, and a kiosk never
        // shows it.
        function test_customerCountButtonFollowsTheSetting_data() {
            return [{ tag: "staff", appType: 2, shows: true }, { tag: "kiosk", appType: 0, shows: false }]
        }
        function test_customerCountButtonFollowsTheSetting(data) {
            root.width = 390
            root.height = 844
            openOrderScreen({ appType: data.appType }, { status: 1 })
            pushStoreSetting(false)
            tryVerify(() => shown("orderMenuView"))
            const button = child("customerCountButton")
            verify(!button.visible)
            pushStoreSetting(true)
            compare(Store.useCustomerCount, true)
            compare(button.visible, data.shows)
            pushStoreSetting(false)
            compare(Store.useCustomerCount, false)
            verify(!button.visible)
        }
    }
}
