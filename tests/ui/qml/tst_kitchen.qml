// The kitchen view against the fixture orders: tiles, the order dialog and its ways to close,
// "Ready All" and the serve toggle (read back from a stand-in hub), the entry rows of both
// layouts, the elapsed time and the age bands on the shared clock (faked), the all-day counts,
// and the recall of a served order.
import QtQuick
import QtQuick.Controls
import QtTest
import "finders.js" as Finders
import Tabivo
import Tabivo.Core
import Tabivo.Test

Item {
    id: root
    width: 1280
    height: 800

    Component { id: pageComponent; OrderViewPage {} }

    SignalSpy {
        id: bandSpy
        signalName: "ageBandChanged"
    }

    TestCase {
        name: "KitchenView"
        when: windowShown

        property var page
        readonly property date fakeNow: new Date(2026, 11, 15, 11, 12, 34)

        function initTestCase() {
            Fixture.setStoredOptions({ server: "127.0.0.1:9", appType: 1 })
            Fixture.loadRestaurant()
            Store.setPrintSetting(0, true)
        }
        function cleanupTestCase() {
            KitchenFixture.disconnectRecordingHub()
            KitchenFixture.clearOrders()
            Store.setPrintSetting(0, false)
            SecondClock.useRealTime()
        }
        function init() {
            SecondClock.setFakeTime(fakeNow)
            KitchenFixture.clearOrders()
            KitchenFixture.loadOrders()
            verify(KitchenFixture.connectRecordingHub(), "stand-in hub connected")
            if (!Store.kitchenview_isShowByOrder)
                Store.switchKitchenViewLayout()
            page = createTemporaryObject(pageComponent, root, { width: root.width, height: root.height })
            verify(page)
        }
        function cleanup() {
            KitchenFixture.disconnectRecordingHub()
            root.width = 1280
            root.height = 800
        }

        function child(parent, name) {
            let found = null
            tryVerify(() => (found = Finders.find(parent, name)) !== null, 2000, "no " + name)
            return found
        }
        function openDialog(orderId) {
            const tile = child(page, "orderTile_" + orderId)
            mouseClick(tile)
            tryVerify(() => tile.dialog !== null, 2000, "no order dialog")
            const dialog = tile.dialog
            tryCompare(dialog, "opened", true)
            return dialog
        }
        function seenMarks(orderId) {
            const details = Store.kitchenOrderDetailsModel
            const marks = []
            for (let i = 0; i < details.count; ++i) {
                const entry = details.get(i)
                if (entry.mOrderID === orderId)
                    marks.push(entry.mIsMenuItemServer === true)
            }
            return marks
        }

        function test_tileShowsWaitingOverTotal() {
            const tile = child(page, "orderTile_101")
            compare(child(tile, "tileBadge").text, "3/5")
            compare(child(tile, "tileTitle").text, "table: T7")
            verify(child(tile, "infoMark").visible)
            // An order whose entries were all served before the list came has no cell.
            compare(Finders.find(page, "orderTile_102"), null)
            compare(child(child(page, "orderTile_104"), "tileBadge").text, "2/4")
        }

        function test_tileIsAButtonThatSaysItsState() {
            const tile = child(page, "orderTile_101")
            compare(tile.Accessible.role, Accessible.Button)
            verify(tile.Accessible.name.indexOf("T7") >= 0, tile.Accessible.name)
            const description = tile.Accessible.description
            verify(description.indexOf("new") >= 0 && description.indexOf("3/5") >= 0, description)
            verify(/\d\d:\d\d:\d\d/.test(description), description)
            const dialog = openDialog(101)
            compare(child(dialog, "closeDialogButton").Accessible.name, "close dialog")
            compare(child(dialog, "showAllSwitch").Accessible.name, "Show all")
            compare(child(dialog, "readyAllButton").Accessible.name, "Ready All")
            child(dialog, "closeDialogButton").clicked()
            tryVerify(() => tile.Accessible.description.indexOf("opened") >= 0, 2000, tile.Accessible.description)
        }

        function test_readyAllServesTheWaitingEntriesInOneRequest() {
            const tile = child(page, "orderTile_101")
            const dialog = openDialog(101)
            mouseClick(child(dialog, "readyAllButton"))
            tryCompare(KitchenFixture.invocations("setServeOrder"), "length", 1)
            const args = JSON.parse(KitchenFixture.invocations("setServeOrder")[0])
            const maps = JSON.parse(args[0])
            compare(maps.map(map => map.orderEntryId), [1013, 1014, 1015])
            compare(args[1], true)
            // Served here: the cell stays, empty, and the next tile keeps its place.
            const next = child(page, "orderTile_103")
            const nextX = next.parent.x
            tryCompare(tile, "hasWaiting", false)
            compare(tile.contentItem.visible, false)
            compare(tile.background.visible, false)
            compare(child(page, "orderTile_103").parent.x, nextX)
        }

        function test_showAllStrikesServedEntriesAndATapMakesOneWaitAgain() {
            const dialog = openDialog(104)
            verify(Finders.find(dialog, "entryRow_1043") === null, "served entry hidden at first")
            mouseClick(child(dialog, "showAllSwitch"))
            const row = child(dialog, "entryRow_1043")
            const name = child(row, "entryName")
            compare(name.font.strikeout, true)
            compare(name.font.bold, false)
            mouseClick(row)
            tryCompare(KitchenFixture.invocations("setServeOrder"), "length", 1)
            const args = JSON.parse(KitchenFixture.invocations("setServeOrder")[0])
            compare(JSON.parse(args[0])[0].orderEntryId, 1043)
            compare(args[1], false)
            tryCompare(row, "served", false)
            compare(name.font.strikeout, false)
        }

        function test_closingTheDialogMarksTheOrderSeen_data() {
            return [{ tag: "close button" }, { tag: "Ready All" }, { tag: "tap outside" }]
        }
        function test_closingTheDialogMarksTheOrderSeen(data) {
            compare(seenMarks(103), [false, false])
            const dialog = openDialog(103)
            if (data.tag === "close button")
                mouseClick(child(dialog, "closeDialogButton"))
            else if (data.tag === "Ready All")
                mouseClick(child(dialog, "readyAllButton"))
            else
                mouseClick(root, 4, root.height - 4)
            const tile = child(page, "orderTile_103")
            tryVerify(() => tile.dialog === null, 2000, "dialog gone")
            compare(seenMarks(103), [true, true])
            compare(seenMarks(101).indexOf(true), -1)
        }

        function test_subtitleOfEachLayout() {
            const dialog = openDialog(101)
            const byOrder = child(dialog, "entryRow_1013")
            compare(child(byOrder, "subtitleElapsed").visible, true)
            compare(child(byOrder, "subtitleElapsed").text, "elapsed:00:08:04")
            compare(child(byOrder, "subtitleTable").visible, false)
            dialog.close()
            const tile = child(page, "orderTile_101")
            tryVerify(() => tile.dialog === null, 2000, "dialog gone")

            mouseClick(child(page, "layoutButton"))
            compare(Store.kitchenview_isShowByOrder, false)
            const row = child(child(page, "entryList"), "entryRow_1013")
            compare(child(row, "subtitleElapsed").visible, false)
            compare(child(row, "subtitleTable").text, "table:T7")
            compare(child(row, "subtitleOrder").text, "order:101")
            compare(child(row, "subtitleTime").text, "00:08:04")
        }

        // A phone's kitchen, in its own window size.
        function phonePage() {
            root.width = 390
            root.height = 844
            page.visible = false
            page = createTemporaryObject(pageComponent, root, { width: 390, height: 844 })
            return page
        }

        // By entry on a phone: the time is drawn whole and left of the quantity badge.
        function test_byEntrySubtitleKeepsClearOfTheBadge_data() {
            return [{ tag: "phone", phone: true }, { tag: "tablet", phone: false }]
        }
        function test_byEntrySubtitleKeepsClearOfTheBadge(data) {
            if (data.phone)
                phonePage()
            mouseClick(child(page, "layoutButton"))
            compare(Store.kitchenview_isShowByOrder, false)
            const row = child(child(page, "entryList"), "entryRow_1013")
            waitForRendering(row)
            const badge = child(row, "quantityBadge")
            const badgeLeft = badge.mapToItem(null, 0, 0).x
            for (const name of ["subtitleTable", "subtitleOrder", "subtitleTime"]) {
                const text = child(row, name)
                const box = text.mapToItem(null, 0, 0, text.width, text.height)
                verify(box.x + Math.min(text.width, text.contentWidth) <= badgeLeft + 0.5,
                       name + " runs to " + (box.x + text.contentWidth) + " under the badge at " + badgeLeft)
            }
            const time = child(row, "subtitleTime")
            verify(!time.truncated && time.width + 0.5 >= time.implicitWidth, "time cut: " + time.width)
            compare(time.text, "00:08:04")
        }

        // The history fills a phone's screen: it closes by a button of its own.
        function test_historyClosesByItsButton() {
            phonePage()
            mouseClick(child(page, "historyButton"))
            let history = null
            tryVerify(() => (history = page.historyDialog) !== null && history.opened, 2000, "no history")
            const close = child(history, "historyClose")
            compare(close.Accessible.name, "close dialog")
            const place = close.mapToItem(null, 0, 0, close.width, close.height)
            verify(place.x >= 0 && place.x + place.width <= 390 && place.y + place.height <= 844)
            verify(close.width >= 48 && close.height >= 48)
            mouseClick(close)
            tryVerify(() => page.historyDialog === null || !page.historyDialog.visible, 2000, "history still open")
        }

        function test_voidedEntryShowsCanceledOnARedCard() {
            compare(Store.showImageStaff, false)
            mouseClick(child(page, "layoutButton"))
            const row = child(child(page, "entryList"), "entryRow_1042")
            verify(child(row, "canceledMark").visible)
            compare(row.background.color.toString(), "#c62828")
            const other = child(child(page, "entryList"), "entryRow_1041")
            compare(child(other, "canceledMark").visible, false)
        }

        function test_newTileCountsFromZeroThenFromItsFirstWaitingEntry() {
            const elapsed = child(child(page, "orderTile_103"), "tileElapsed")
            compare(elapsed.text, "00:00:00")
            SecondClock.advance(1000)
            compare(elapsed.text, "00:08:05") // since 11:04:30, the first waiting entry
            SecondClock.advance(1000)
            compare(elapsed.text, "00:08:06")
        }

        // Each band change of a tile (by order) and of an entry row (by entry), opened at 11:04:30
        // and looked at from 11:12:34: every step is the seconds the fake clock moves on, then the
        // band it must show, and how many band changes it has signalled since the start.
        function test_ageBandsFollowTheClock_data() {
            const steps = [[0, AgeBand.OnTime, "on time", 0],
                           [115, AgeBand.OnTime, "on time", 0],   // 09:59
                           [1, AgeBand.GettingLate, "getting late", 1], // 10:00
                           [599, AgeBand.GettingLate, "getting late", 1], // 19:59
                           [1, AgeBand.Late, "late", 2],          // 20:00
                           [3600, AgeBand.Late, "late", 2]]
            return [{ tag: "tile", byOrder: true, steps: steps },
                    { tag: "entry row", byOrder: false, steps: steps }]
        }
        function test_ageBandsFollowTheClock(data) {
            if (!data.byOrder)
                mouseClick(child(page, "layoutButton"))
            compare(Store.kitchenview_isShowByOrder, data.byOrder)
            const item = data.byOrder ? child(page, "orderTile_101") : child(child(page, "entryList"), "entryRow_1013")
            const mark = child(item, data.byOrder ? "tileAgeMark" : "ageMark")
            bandSpy.target = item
            bandSpy.clear()
            for (const [seconds, band, text, changes] of data.steps) {
                SecondClock.advance(seconds * 1000)
                const at = "after " + seconds + " s"
                compare(item.ageBand, band, at)
                compare(bandSpy.count, changes, at + ": band changes signalled")
                compare(child(mark, "ageText").text, text, at)
                verify(mark.visible, at)
                verify(item.Accessible.description.indexOf(", " + text + ",") >= 0, item.Accessible.description)
            }
            // Bands of their own for the same age once the limits change, and back.
            verify(ShiftOptions.setKitchenBands(30, 90))
            compare(item.ageBand, AgeBand.GettingLate)
            verify(ShiftOptions.setKitchenBands(10, 20))
            compare(item.ageBand, AgeBand.Late)
        }

        // The band is not the colour alone: each has its own icon and word, and a tile's border
        // takes the band's colour once it is no longer on time.
        function test_eachBandHasItsOwnIconAndWord() {
            const tile = child(page, "orderTile_101")
            const mark = child(tile, "tileAgeMark")
            const seen = {}
            for (const seconds of [0, 116, 600]) {
                SecondClock.advance(seconds * 1000)
                seen[child(mark, "ageIcon").source.toString()] = child(mark, "ageText").text
            }
            compare(Object.keys(seen).length, 3)
            compare(Object.values(seen).sort(), ["getting late", "late", "on time"])
            verify(Qt.colorEqual(tile.background.border.color, mark.fill), tile.background.border.color)
        }

        // Served and voided rows have no age; rows in a tile or a dialog show the tile's band only.
        function test_onlyWaitingRowsOfTheByEntryLayoutShowTheirAge() {
            const nested = child(child(page, "orderTile_101"), "nestedList")
            compare(child(child(nested, "entryRow_1013"), "ageMark").visible, false)
            const dialog = openDialog(104)
            mouseClick(child(dialog, "showAllSwitch"))
            compare(child(child(dialog, "entryRow_1043"), "ageMark").visible, false)
            dialog.close()
            tryVerify(() => child(page, "orderTile_104").dialog === null, 2000, "dialog gone")
            mouseClick(child(page, "layoutButton"))
            const list = child(page, "entryList")
            compare(child(child(list, "entryRow_1041"), "ageMark").visible, true)
            compare(child(child(list, "entryRow_1042"), "ageMark").visible, false) // voided
        }

        function allDayRows() {
            const list = child(page, "allDayList")
            const rows = []
            for (let i = 0; i < list.count; ++i) {
                const item = list.itemAtIndex(i)
                rows.push(item ? item.name + " ×" + item.quantity + (item.plainOnly ? "" : " — " + item.variants) : "(no row)")
            }
            return rows
        }
        // The panel's rows once its list has laid them out.
        function compareAllDay(expected) {
            for (let i = 0; i < 40 && JSON.stringify(allDayRows()) !== JSON.stringify(expected); ++i)
                wait(50)
            compare(allDayRows(), expected)
        }

        // The toggle opens the counts of every waiting dish, each whole set of modifiers under it,
        // and they follow the pushes; closed, the panel is gone.
        function test_allDayCountsFollowThePushes() {
            const button = child(page, "allDayButton")
            compare(button.Accessible.name, "show all-day counts")
            compare(Finders.find(page, "allDayPanel"), null)
            mouseClick(button)
            compare(button.Accessible.name, "hide all-day counts")
            verify(child(page, "allDayPanel").visible)
            compareAllDay(["Caesar salad ×1", "Margherita ×2 — plain ×1; extra basil, cut in eight ×1", "Minestrone ×3",
                           "Penne arrabbiata ×1", "Tiramisu ×1"])
            const list = child(page, "allDayList")
            const caesar = list.itemAtIndex(0)
            // Order 105 has waited longest: its dishes come first.
            KitchenFixture.pushOrderById("order_105_modifiers.json")
            compareAllDay(["Margherita ×6 — extra basil, no olives ×3; plain ×1; extra basil, cut in eight ×1; well done ×1",
                           "Minestrone ×5", "Penne arrabbiata ×2 — plain ×1; gluten free ×1", "Caesar salad ×1",
                           "Tiramisu ×1"])
            compare(list.itemAtIndex(3), caesar, "an unchanged dish keeps its row")
            compare(caesar.Accessible.name, "Caesar salad ×1")
            compare(list.itemAtIndex(1).Accessible.description, "")
            compare(list.itemAtIndex(2).Accessible.description, "plain ×1; gluten free ×1")
            // Caesar salad served on the POS: its row goes, the others stay as they were.
            KitchenFixture.pushOrderById("order_101_served.json")
            compareAllDay(["Margherita ×6 — extra basil, no olives ×3; plain ×1; extra basil, cut in eight ×1; well done ×1",
                           "Minestrone ×5", "Penne arrabbiata ×2 — plain ×1; gluten free ×1", "Tiramisu ×1"])
            mouseClick(button)
            tryVerify(() => Finders.find(page, "allDayPanel") === null, 2000, "panel still there")
        }

        // Beside the tiles on a tablet; over them, alone, on a phone.
        function test_allDayPanelPlace_data() {
            return [{ tag: "phone", phone: true }, { tag: "tablet", phone: false }]
        }
        function test_allDayPanelPlace(data) {
            if (data.phone)
                phonePage()
            mouseClick(child(page, "allDayButton"))
            const panel = child(page, "allDayPanel")
            const body = child(page, "orderViewBody")
            const box = panel.mapToItem(null, 0, 0, panel.width, panel.height)
            verify(box.x >= 0 && box.x + box.width <= root.width + 0.5, "panel inside the window")
            if (data.phone) {
                compare(body.visible, false)
            } else {
                verify(body.visible)
                const bodyBox = body.mapToItem(null, 0, 0, body.width, body.height)
                verify(bodyBox.x + bodyBox.width <= box.x, "tiles end before the panel")
            }
        }

        function test_pushThatServesAnEntryUpdatesItsTile() {
            const tile = child(page, "orderTile_101")
            KitchenFixture.pushOrderById("order_101_served.json")
            tryCompare(child(page, "orderTile_101"), "waitingCount", 2)
            compare(child(child(page, "orderTile_101"), "tileBadge").text, "2/5")
        }

        function readyAll(orderId) {
            const dialog = openDialog(orderId)
            mouseClick(child(dialog, "readyAllButton"))
            tryCompare(child(page, "orderTile_" + orderId), "hasWaiting", false)
            // The next tap, sooner, would be taken for the second half of a double tap.
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
        }
        function snackText() {
            let bar = null
            tryVerify(() => (bar = Finders.find(Overlay.overlay, "snackBar")) !== null && bar.visible, 2000, "no message")
            return bar.text
        }

        function test_recallLastMakesTheWholeServedOrderWaitAgain() {
            readyAll(101)
            const recall = child(page, "recallLastButton")
            tryCompare(recall, "enabled", true)
            compare(recall.Accessible.name, "recall last")
            compare(recall.Accessible.description, "table: T7")
            const before = KitchenFixture.invocations("setServeOrder").length
            mouseClick(recall)
            tryCompare(KitchenFixture.invocations("setServeOrder"), "length", before + 1)
            const args = JSON.parse(KitchenFixture.invocations("setServeOrder")[before])
            compare(JSON.parse(args[0]).map(map => map.orderEntryId), [1013, 1014, 1015])
            compare(args[1], false)
            tryCompare(child(page, "orderTile_101"), "waitingCount", 3)
            compare(snackText(), "T7: 3 entries waiting again")
        }

        function test_recallOfAnOrderTheServerNoLongerHoldsSendsNothing() {
            readyAll(104)
            const tools = child(page, "recallTools")
            mouseClick(child(page, "servedOrdersButton"))
            tryVerify(() => tools.dialog !== null && tools.dialog.opened, 2000, "no list")
            const row = child(tools.dialog, "servedOrder_104")
            const table = row.tableName
            compare(row.Accessible.name, "recall table: " + table)
            verify(/^order 104, served \d\d:\d\d, \d+ entr/.test(row.Accessible.description), row.Accessible.description)
            KitchenFixture.clearOrders()
            const before = KitchenFixture.invocations("setServeOrder").length
            mouseClick(row)
            tryVerify(() => tools.dialog === null, 2000, "list still open")
            compare(snackText(), table + ": the order is no longer on the POS server, nothing recalled")
            compare(KitchenFixture.invocations("setServeOrder").length, before)
        }
    }
}
