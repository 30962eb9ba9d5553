// A kiosk left alone with unsent lines: the count of untouched seconds on the shared clock, what
// holds it back, the question with its countdown and keep button, and the start over at its end.
import QtQuick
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
    Component { id: watchComponent; KioskIdleWatch { clock: SecondClock; idleSeconds: 90; countdownSeconds: 30 } }

    TestCase {
        name: "KioskIdle"
        when: windowShown

        property var harness
        property var page

        function initTestCase() {
            Fixture.setStoredOptions({ server: "127.0.0.1:9" })
            Fixture.loadRestaurant()
            Support.loadMenu(Fixture)
            compare(ShiftOptions.kioskIdleSeconds, 90)
            compare(ShiftOptions.kioskCountdownSeconds, 30)
        }
        function cleanup() {
            // An empty cart stops the count before the clock goes back to real time.
            Store.clearTable()
            SecondClock.useRealTime()
        }

        function stack() { return Finders.find(harness, "pageStack") }
        // The kiosk of table 7 ordering, on a fake clock.
        function openKiosk() {
            SecondClock.setFakeTime(new Date(2026, 2, 2, 12, 0, 0))
            Fixture.reset()
            Fixture.setStoredOptions({ server: "127.0.0.1:9", kioskTable: 7, showWarning: false, useDelivery: false,
                                       appType: 0 })
            Support.pushTables(Fixture, { status: 1 }, { status: 1 })
            harness = createTemporaryObject(harnessComponent, root)
            tryVerify(() => stack() && stack().currentItem && stack().currentItem.objectName === "MainPage")
            tryCompare(Store, "appType", 0)
            Store.chooseKioskTable(7)
            Store.selectKioskTable()
            page = harness.app.navigate("/tabivo")
            tryCompare(stack(), "busy", false)
            tryVerify(() => child("orderMenuView").visible)
            return child("kioskIdleWatch")
        }
        function child(name, from) {
            const found = Finders.find(from || page, name)
            verify(found, "no " + name)
            return found
        }
        // A press where nothing reacts to it: the empty bottom-left corner of the window.
        function touchScreen() {
            mouseClick(root, 2, root.height - 2)
        }
        function seconds(count) {
            SecondClock.advance(count * 1000)
        }

        function test_touchAt89SecondsStartsTheCountAgain() {
            const watch = openKiosk()
            verify(Store.addItemToCart(101, 1))
            const dialog = child("kioskIdleDialog")
            seconds(89)
            verify(!watch.asking)
            touchScreen()
            seconds(89)
            verify(!watch.asking, "the count did not start again at the touch")
            verify(!dialog.visible)
            seconds(1)
            verify(watch.asking)
            tryCompare(dialog, "opened", true)
            compare(child("kioskIdleRemaining", dialog.contentItem).text, "30 s")
            seconds(12)
            compare(child("kioskIdleRemaining", dialog.contentItem).text, "18 s")
            compare(Store.getNewOrderCount, 1)
        }

        // Touches inside an open dialog of the guest's count as well.
        function test_touchInAnOpenDrawerCounts() {
            const watch = openKiosk()
            verify(Store.addItemToCart(101, 1))
            const drawer = child("cartDrawer")
            drawer.openCart()
            tryCompare(drawer, "opened", true)
            seconds(89)
            // On the drawer's title, clear of its buttons.
            mouseClick(drawer.contentItem, drawer.contentItem.width / 2, 20)
            seconds(89)
            verify(!watch.asking)
            seconds(1)
            verify(watch.asking)
            drawer.closeCart()
        }

        function test_emptyCartNeverAsks() {
            const watch = openKiosk()
            seconds(600)
            verify(!watch.asking)
        }

        function test_keepButtonKeepsTheCart() {
            const watch = openKiosk()
            verify(Store.addItemToCart(101, 2))
            seconds(90)
            const dialog = child("kioskIdleDialog")
            tryCompare(dialog, "opened", true)
            seconds(29)
            mouseClick(child("kioskIdleKeep", dialog.contentItem))
            verify(!watch.asking)
            tryCompare(dialog, "visible", false)
            seconds(5)
            compare(Store.getNewOrderCount, 2)
            // The count starts again from the button.
            seconds(84)
            verify(!watch.asking)
            seconds(1)
            verify(watch.asking)
        }

        function test_endDropsUnsentLinesKeepsSentOnesAndShowsTheFirstGroup() {
            const watch = openKiosk()
            verify(Fixture.pushFixture("currentOrder", "cart/current_order.json"))
            const sent = Store.currentOrderEntriesModel.count
            verify(sent > 0)
            Store.selectMenuGroup(Store.menuGroupsModel.get(1).mMenuGroupID)
            verify(Store.addItemToCart(101, 1))
            verify(Store.addItemToCart(601, 1))
            const drawer = child("cartDrawer")
            drawer.openCart()
            tryCompare(drawer, "opened", true)
            const reset = createTemporaryObject(spyComponent, root, { target: watch, signalName: "resetDue" })
            seconds(90)
            seconds(29)
            compare(reset.count, 0)
            compare(Store.newOrderEntriesModel.count, 2)
            seconds(1)
            compare(reset.count, 1)
            verify(!watch.asking)
            compare(Store.newOrderEntriesModel.count, 0)
            compare(Store.currentOrderEntriesModel.count, sent)
            compare(Store.selectMenuGroupId, Store.menuGroupsModel.get(0).mMenuGroupID)
            tryCompare(drawer, "visible", false)
            // Nothing was kept for the table: a restart brings no line back.
            verify(!Fixture.putKeptCartInDoubt(7), "the dropped lines are still in the cart journal")
            compare(stack().currentItem, page)
        }

        // Lines whose outcome is unknown or being checked hold the count back, on the real store.
        function test_linesInDoubtHoldTheCount() {
            const watch = openKiosk()
            verify(Store.addItemToCart(101, 1))
            // The app stopped while a send of this line waited for the POS server: entering the
            // table again checks whether it arrived.
            Store.qml_getCurrentTableOrders(9)
            verify(Fixture.putKeptCartInDoubt(7))
            Store.qml_getCurrentTableOrders(7)
            tryCompare(Store, "orderInDoubt", true)
            compare(Store.getNewOrderCount, 1)
            compare(watch.inDoubt, true)
            seconds(600)
            verify(!watch.asking)
            Store.discardCart()
            compare(Store.orderInDoubt, false)
        }

        // What holds the count back, on a watch of its own: each blocker defers the question, and
        // once it goes the count starts afresh.
        function test_blockersDeferTheQuestion_data() {
            return [
                { tag: "a send under way", input: "sending", on: true, off: false },
                { tag: "a line's outcome unknown or checked", input: "inDoubt", on: true, off: false },
                { tag: "another screen shown", input: "active", on: false, off: true },
            ]
        }
        function test_blockersDeferTheQuestion(data) {
            SecondClock.setFakeTime(new Date(2026, 2, 2, 12, 0, 0))
            const watch = createTemporaryObject(watchComponent, root, { active: true, cartLines: 1 })
            seconds(60)
            watch[data.input] = data.on
            seconds(300)
            verify(!watch.asking, "asked while " + data.tag)
            watch[data.input] = data.off
            seconds(89)
            verify(!watch.asking, "the count did not start again after " + data.tag)
            seconds(1)
            verify(watch.asking)
            // Arising while it asks, the blocker ends the question.
            watch[data.input] = data.on
            verify(!watch.asking)
            seconds(60)
            verify(!watch.asking)
        }
    }
    Component { id: spyComponent; SignalSpy {} }
}
