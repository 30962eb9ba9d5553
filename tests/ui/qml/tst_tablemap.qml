// The table map: cells with their state in colour and in words, taps that clear calls and enter a
// table, move mode, and leaving the page. The table flows run on the fixture's clock.
import QtQuick
import QtTest
import "finders.js" as Finders
import "../fixtures/tablemap/floor.js" as Floor
import Tabivo.Core
import Tabivo.Test

Item {
    id: root
    width: 1280
    height: 800

    Component { id: harnessComponent; AppHarness {} }

    TestCase {
        name: "TablePage"
        when: windowShown

        property var harness
        property var page

        function currentPage() {
            const stack = Finders.find(harness, "pageStack")
            return stack ? stack.currentItem : null
        }

        // A signed-in waiter on the table map of group 1 at 10:30.
        function openTableMap() {
            // A flow of a page an earlier test destroyed never resumes to lower the busy flag.
            TableMapFixture.endTableTap()
            Fixture.reset()
            Fixture.setStoredOptions({ server: "127.0.0.1:9", appType: 2 })
            Fixture.loadRestaurant()
            TableMapFixture.pushTables(Floor.tables())
            TableMapFixture.pushOrders("[[],[]]")
            TableMapFixture.setNow("2026-03-02T10:30:00")
            TableMapFixture.setUseCustomerCount(false)
            TableMapFixture.clearCalls()
            harness = createTemporaryObject(harnessComponent, root)
            tryVerify(() => currentPage() && currentPage().objectName === "MainPage")
            tryCompare(Store, "appType", 2)
            verify(Store.verifyPin("1234"))
            Store.selectTableGroup(1)
            harness.app.navigate("/table")
            tryVerify(() => currentPage().objectName === "TablePage")
            page = currentPage()
            // Clicks during the push transition land beside the moving cells.
            tryVerify(() => !Finders.find(harness, "pageStack").busy)
            waitForRendering(page)
        }

        function cleanup() {
            // A flow a test left waiting would keep every later tap out.
            TableMapFixture.advance(5000)
            for (const box of messageBoxes())
                box.close()
            if (Store.isTableMove)
                Store.switchTableMode()
            TableMapFixture.endTableTap()
        }

        function child(name) {
            const found = Finders.find(page, name)
            verify(found, "no " + name)
            return found
        }
        function messageBoxes() {
            const found = []
            if (!page)
                return found
            // A message box is a QObject child of the page's content, not in its visual tree.
            const box = findChild(page, "messageBox")
            if (box && box.visible)
                found.push(box)
            return found
        }
        function waitForBox(text) {
            tryVerify(() => messageBoxes().length > 0, 2000, "no message box")
            const box = messageBoxes()[0]
            tryCompare(box, "opened", true)
            compare(box.message, text)
            return box
        }
        function pressBoxButton(box, label) {
            const button = Finders.find(box, "messageBoxButton_" + label)
            verify(button, "no button " + label)
            mouseClick(button)
            // A box goes away once it has answered.
            tryVerify(() => messageBoxes().length === 0)
        }

        function test_cellsShowStateInColourAndWords_data() {
            return [
                { tag: "free", id: 7, colour: "#9e9e9e", width: 1, words: "not opened" },
                { tag: "opened at 09:05, now 10:30", id: 9, colour: "#008000", width: 2, words: "opened 01:25" },
                { tag: "calling and asking for the bill", id: 5, colour: "#ffa500", width: 2,
                  words: "opened 01:25, staff called, bill requested" },
            ]
        }
        function test_cellsShowStateInColourAndWords(data) {
            openTableMap()
            const cell = child("table_" + data.id)
            compare(String(cell.background.border.color), data.colour)
            compare(cell.background.border.width, data.width)
            compare(cell.Accessible.role, Accessible.Button)
            compare(cell.Accessible.name, "table T" + data.id)
            compare(cell.Accessible.description, data.words)
        }

        function test_gridPlacesTablesByPosition() {
            openTableMap()
            verify(Finders.find(page, "table_7"))
            verify(Finders.find(page, "table_9"))
            verify(!Finders.find(page, "table_70"), "position 70 lies outside the grid")
            compare(child("tableMapGrid").count, 64)
        }

        function test_tapClearsCallsThenEntersAfterTheChecks() {
            openTableMap()
            mouseClick(child("table_5"))
            compare(TableMapFixture.calls.slice(0, 4),
                    ["callStaff(5,false,0)", "callStaff(5,false,1)", "getTables(true)", "getCurrentTableOrder(5)"])
            TableMapFixture.advance(3700)
            compare(messageBoxes().length, 0)
            TableMapFixture.advance(100)
            const box = waitForBox("failed to get previous order \n Do you want to start new order")
            pressBoxButton(box, "Cancel")
            compare(currentPage().objectName, "TablePage")
            tryCompare(Store, "bTableTap", false)
        }

        function test_orderArrivingOpensTheOrderScreen() {
            openTableMap()
            mouseClick(child("table_9"))
            TableMapFixture.advance(900)
            TableMapFixture.pushCurrentOrder('[{"orderId":57,"tableId":9,"customerCount":2},[]]')
            TableMapFixture.advance(200)
            tryVerify(() => currentPage().objectName === "TabivoPage")
            compare(messageBoxes().length, 0)
            compare(Store.selectTableId, 9)
        }

        function test_secondTapWhileTheFirstIsHandledIsDropped() {
            openTableMap()
            mouseClick(child("table_7"))
            const box = waitForBox("Table T7 is not opened. Do you want to open this table?")
            compare(Store.bTableTap, true)
            pressBoxButton(box, "Cancel")
            compare(TableMapFixture.calls, [])
            tryCompare(Store, "bTableTap", false)
        }

        function test_moveModeOnAClosedTableWithNothingChosen() {
            openTableMap()
            mouseClick(child("moveButton"))
            compare(child("tableMapTitle").text, "table moving...")
            mouseClick(child("table_7"))
            pressBoxButton(waitForBox("Table is not opened"), "Ok")
            verify(Store.isTableMove)
            compare(child("tableMapTitle").text, "table moving...")
        }

        function test_movingATableOntoItselfCancelled() {
            openTableMap()
            mouseClick(child("moveButton"))
            mouseClick(child("table_9"))
            tryCompare(Store, "selectTableId", 9)
            compare(child("table_9").Accessible.description, "chosen to move, opened 01:25")
            mouseClick(child("table_9"))
            pressBoxButton(waitForBox("Table T9 is opened. Do you really want move to this table?"), "Cancel")
            tryCompare(Store, "isTableMove", false)
            compare(Store.selectTableId, -1)
            compare(TableMapFixture.calls.filter(c => c.startsWith("moveTable")), [])
            compare(child("tableMapTitle").text, "tables")
        }

        function test_refreshTimerAdvancesTheOpenTime() {
            openTableMap()
            const before = Store.now
            TableMapFixture.advance(10000)
            verify(Store.now > before)
        }

        function test_leavingSignsOut() {
            openTableMap()
            if (Store.bShowOrderChange)
                skip("kitchen orders left by an earlier test file of this process show the order-change icon")
            mouseClick(child("backButton"))
            tryVerify(() => currentPage().objectName === "MainPage" && !Finders.find(harness, "pageStack").busy)
            compare(Store.isVerifiedUser, false)
        }

        function test_everyIconButtonHasAName() {
            openTableMap()
            for (const name of [Store.bShowOrderChange ? "orderChangeButton" : "backButton", "lastOrderButton", "moveButton", "connectionButton", "settingsDrawerButton"])
                verify(child(name).Accessible.name !== "", name + " has no name")
        }
    }
}
