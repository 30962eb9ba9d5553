// Not a test: renders the kitchen view into PNG files for review (scripts/screenshots.sh): by
// order with new, opened and partly served tiles, by entry, the order dialog with "Show all" on,
// the history, the tiles and rows in each age band, the all-day counts, and the list of orders
// served here to recall.
import QtQuick
import QtQuick.Controls
import QtTest
import Tabivo
import Tabivo.Core
import Tabivo.Test
import "../qml/finders.js" as Finders

Item {
    id: root
    width: Fixture.screenSize().width
    height: Fixture.screenSize().height

    Component { id: pageComponent; OrderViewPage {} }

    TestCase {
        name: "KitchenScreenshots"
        when: windowShown

        property string prefix: (root.width < root.height ? "phone" : "tablet") + "-" + KitchenFixture.theme() + "-"

        // Tiles made since the last change count from their own first second: let them be made,
        // then move the clock past it.
        function settle() {
            wait(100)
            SecondClock.advance(1000)
        }

        function shot(name) {
            wait(400) // let popups finish opening
            Shots.take(root, "kitchen-" + name, prefix + "kitchen-" + name)
        }

        // With TABIVO_AUDIT set, every picture was audited: the findings the allow-list does not
        // name fail the run.
        function cleanupTestCase() {
            const unexpected = Shots.unexpected()
            verify(unexpected.length === 0, "screen audit findings not on the allow-list:\n" + unexpected.join("\n"))
        }

        function test_kitchen() {
            Fixture.setStoredOptions({ server: "127.0.0.1:9", appType: 1 })
            Fixture.loadRestaurant()
            Store.setPrintSetting(0, true)
            SecondClock.setFakeTime(new Date(2026, 11, 15, 11, 12, 34))
            KitchenFixture.clearOrders()
            KitchenFixture.loadOrders()
            // Order 103 has been opened; order 104 is partly served.
            Store.orderChecked(1)
            Store.markOrderSeen(103)
            const page = createTemporaryObject(pageComponent, root, { width: root.width, height: root.height })
            // Every tile is laid out before the clock moves on: a tile shows its own age from its
            // second second on.
            wait(200)
            SecondClock.advance(1000)
            shot("by-order")

            const tile = Finders.find(page, "orderTile_101")
            mouseClick(tile)
            tryVerify(() => tile.dialog !== null)
            const dialog = tile.dialog
            tryCompare(dialog, "opened", true)
            mouseClick(Finders.find(dialog, "showAllSwitch"))
            shot("order-dialog")
            dialog.close()
            tryVerify(() => tile.dialog === null)

            mouseClick(Finders.find(page, "historyButton"))
            tryVerify(() => page.historyDialog !== null)
            tryCompare(page.historyDialog, "opened", true)
            shot("history")
            const history = Finders.find(page.historyDialog, "historyList")
            tryVerify(() => history.itemAtIndex(0) !== null)
            const card = history.itemAtIndex(0)
            mouseClick(card)
            tryVerify(() => findChild(page.historyDialog.parent, "historyEntriesDialog") !== null)
            const entries = findChild(page.historyDialog.parent, "historyEntriesDialog")
            tryCompare(entries, "opened", true)
            shot("history-entries")
            entries.close() // destroys itself once closed
            tryVerify(() => findChild(page.historyDialog.parent, "historyEntriesDialog") === null)
            page.historyDialog.close()
            tryVerify(() => page.historyDialog === null)

            Store.switchKitchenViewLayout()
            shot("by-entry")
            Store.switchKitchenViewLayout()

            // Three minutes on: order 105 has waited 25 minutes (late), orders 101 and 103 eleven
            // (getting late), order 104 seven (on time).
            KitchenFixture.pushOrderById("order_105_modifiers.json")
            SecondClock.advance(3 * 60 * 1000)
            settle()
            shot("bands")
            Store.switchKitchenViewLayout()
            settle()
            shot("bands-by-entry")
            Store.switchKitchenViewLayout()
            mouseClick(Finders.find(page, "allDayButton"))
            tryVerify(() => Finders.find(page, "allDayPanel") !== null)
            settle()
            shot("all-day")
            mouseClick(Finders.find(page, "allDayButton"))
            KitchenFixture.clearOrders()
            Store.setPrintSetting(0, false)
            SecondClock.useRealTime()
        }

        function test_recallList() {
            Fixture.setStoredOptions({ server: "127.0.0.1:9", appType: 1 })
            Fixture.loadRestaurant()
            Store.setPrintSetting(0, true)
            SecondClock.setFakeTime(new Date(2026, 11, 15, 11, 12, 34))
            KitchenFixture.clearOrders()
            KitchenFixture.loadOrders()
            verify(KitchenFixture.connectRecordingHub(), "stand-in hub connected")
            const page = createTemporaryObject(pageComponent, root, { width: root.width, height: root.height })
            // Orders 104 and then 103 served here; order 101 still waits.
            for (const orderId of [104, 103]) {
                let tile = null
                tryVerify(() => (tile = Finders.find(page, "orderTile_" + orderId)) !== null)
                Store.serveKitchenEntries(tile.waitingIds)
                tryCompare(tile, "hasWaiting", false)
            }
            mouseClick(Finders.find(page, "servedOrdersButton"))
            const tools = Finders.find(page, "recallTools")
            tryVerify(() => tools.dialog !== null)
            tryCompare(tools.dialog, "opened", true)
            tryVerify(() => Finders.find(tools.dialog, "servedOrder_103") !== null)
            shot("recall-list")
            tools.dialog.close()
            tryVerify(() => tools.dialog === null)
            KitchenFixture.disconnectRecordingHub()
            KitchenFixture.clearOrders()
            Store.setPrintSetting(0, false)
            SecondClock.useRealTime()
        }
    }
}
