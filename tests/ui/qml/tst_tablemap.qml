// The table map: cells with their state in colour and in words, taps that clear calls and enter a
// table, move mode, and leaving the page. The table flows run on the fixture's clock.
import QtQuick
import QtTest
import "finders.js" as Finders
import "floor.js" as Floor
import Tabivo.Core
import Tabivo.Test

Item {
    id: root
    width: 1280
    height: 800

    Component { id: harnessComponent; AppHarness {} }
    Component { id: spyComponent; SignalSpy {} }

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
            // The shared clock (attention marks) reads the same time as the store.
            SecondClock.setFakeTime(new Date(2026, 2, 2, 10, 30, 0))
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
            TableMapFixture.setAccessibilityActive(false)
            // A flow a test left waiting would keep every later tap out.
            TableMapFixture.advance(5000)
            for (const box of messageBoxes())
                box.close()
            if (Store.isTableMove)
                Store.switchTableMode()
            TableMapFixture.endTableTap()
            SecondClock.useRealTime()
            root.width = 1280
            root.height = 800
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
                // No line since it opened 85 minutes ago.
                { tag: "opened at 09:05, now 10:30", id: 9, colour: "#008000", width: 2,
                  words: "opened 01:25, needs attention: no new line for 85 min" },
                { tag: "calling and asking for the bill", id: 5, colour: "#ffa500", width: 2,
                  words: "opened 01:25, staff called, bill requested, needs attention: no new line for 85 min" },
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
            compare(child("table_9").Accessible.description,
                    "chosen to move, opened 01:25, needs attention: no new line for 85 min")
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
        // Escape and the system back key: the page signs out; an open drawer or dialog takes the
        // key and closes, leaving the waiter on the map; the customer count keypad and the message
        // boxes close only by their buttons, and the key never reaches the page behind them.
        function openPopup(name) {
            if (name === "selectOrderDialog") {
                TableMapFixture.pushOrders(Floor.twoOpenOrdersOn9())
                mouseClick(child("table_9"))
            } else if (name === "customerCountDialog") {
                TableMapFixture.setUseCustomerCount(true)
                mouseClick(child("table_7"))
                pressBoxButton(waitForBox("Table T7 is not opened. Do you want to open this table?"), "Ok")
                TableMapFixture.advance(800)
            } else if (name === "messageBox") {
                mouseClick(child("table_7"))
                waitForBox("Table T7 is not opened. Do you want to open this table?")
                return messageBoxes()[0]
            } else if (name === "orderChangeDrawer") {
                child(name).open()
            } else if (name === "settingsDrawer") {
                mouseClick(child("settingsDrawerButton"))
            } else if (name === "lastOrderDialog") {
                mouseClick(child("lastOrderButton"))
            } else if (name === "banGroupDialog" || name === "kitchenGroupDialog" || name === "assignedTablesDialog") {
                mouseClick(child("settingsDrawerButton"))
                tryCompare(child("settingsDrawer"), "opened", true)
                const row = { banGroupDialog: "Alcohol Ban Group", kitchenGroupDialog: "Last Order Group",
                              assignedTablesDialog: "Select Assigned Table" }[name]
                mouseClick(child("settingsRow_" + row))
            }
            const popup = child(name)
            tryCompare(popup, "opened", true)
            return popup
        }

        function test_escapeAndBack_data() {
            const rows = [
                { tag: "order-change drawer", popup: "orderChangeDrawer", closes: true },
                { tag: "settings drawer", popup: "settingsDrawer", closes: true },
                { tag: "Stop Kitchen Order", popup: "lastOrderDialog", closes: true },
                { tag: "Select Alcohol Group", popup: "banGroupDialog", closes: true },
                { tag: "Select Kitchen Group", popup: "kitchenGroupDialog", closes: true },
                { tag: "Select Assigned Table", popup: "assignedTablesDialog", closes: true },
                { tag: "Select Order", popup: "selectOrderDialog", closes: true },
                { tag: "Number of Customers", popup: "customerCountDialog", closes: false },
                { tag: "open question", popup: "messageBox", closes: false },
            ]
            return rows
        }
        function test_escapeAndBack(data) {
            openTableMap()
            const popup = openPopup(data.popup)
            keyClick(Qt.Key_Escape)
            if (data.closes)
                tryCompare(popup, "visible", false)
            else
                compare(popup.visible, true, "only its buttons close it")
            compare(currentPage(), page, "the key stays with the pop-up")
            compare(Store.isVerifiedUser, true)
            if (!data.closes)
                return
            // Once it has closed, the page has the keys again.
            wait(50)
            keyClick(Qt.Key_Escape)
            tryVerify(() => currentPage().objectName === "MainPage")
            compare(Store.isVerifiedUser, false)
        }

        function test_escapeOrBackLeavesThePage_data() {
            return [{ tag: "Escape", key: Qt.Key_Escape }, { tag: "back", key: Qt.Key_Back }]
        }
        function test_escapeOrBackLeavesThePage(data) {
            openTableMap()
            keyClick(data.key)
            tryVerify(() => currentPage().objectName === "MainPage")
            compare(Store.isVerifiedUser, false)
        }

        // A screen reader finds every control of the map, its drawers and dialogs by a name, and
        // every text stands as written.
        function unnamedIn(item) {
            return TableMapFixture.actionableControls(item).filter(c => c.name.trim() === "")
                .map(c => c.role + " " + (c.item ? c.item.objectName || String(c.item) : "?"))
        }
        function test_everyControlIsNamedAndWrittenAsItStands_data() {
            return [
                { tag: "table map", popup: "" },
                { tag: "order-change drawer", popup: "orderChangeDrawer" },
                { tag: "settings drawer", popup: "settingsDrawer" },
                { tag: "Stop Kitchen Order", popup: "lastOrderDialog" },
                { tag: "Select Alcohol Group", popup: "banGroupDialog" },
                { tag: "Select Assigned Table", popup: "assignedTablesDialog" },
                { tag: "Select Order", popup: "selectOrderDialog" },
                { tag: "Number of Customers", popup: "customerCountDialog" },
                { tag: "message box", popup: "messageBox" },
            ]
        }
        function test_everyControlIsNamedAndWrittenAsItStands(data) {
            TableMapFixture.setAccessibilityActive(true)
            openTableMap()
            TableMapFixture.pushMenuGroups(Floor.menuGroups())
            const item = data.popup === "" ? page : openPopup(data.popup).contentItem.parent
            waitForRendering(item)
            const controls = TableMapFixture.actionableControls(item)
            verify(controls.length > 0, "no controls found")
            compare(unnamedIn(item), [])
            // Texts as written: no control lets the style put its text in capitals.
            const capitalised = controls.filter(c => c.item && c.item.font !== undefined && c.item.text
                                                && c.item.font.capitalization !== Font.MixedCase)
                .map(c => c.item.text)
            compare(capitalised, [])
            TableMapFixture.setAccessibilityActive(false)
        }

        // The take-away slots fit the screen: every slot whole on a phone, full-sized on a tablet.
        function test_takeAwaySlotsFitTheScreen_data() {
            return [{ tag: "phone", width: 390, height: 844, cell: 0 }, { tag: "tablet", width: 1280, height: 800, cell: 125 }]
        }
        function test_takeAwaySlotsFitTheScreen(data) {
            root.width = data.width
            root.height = data.height
            openTableMap()
            Store.selectTableGroup(-100)
            const grid = child("takeAwayGrid")
            tryVerify(() => grid.visible && Finders.find(page, "takeAway_7") !== null)
            waitForRendering(grid)
            for (let slot = 0; slot < 8; ++slot) {
                const cell = child("takeAway_" + slot)
                const box = cell.mapToItem(null, 0, 0, cell.width, cell.height)
                verify(box.x >= 0 && box.x + box.width <= data.width, "slot " + slot + " at " + box.x + "+" + box.width)
                verify(cell.width >= 48 && cell.height >= 48)
                if (data.cell)
                    compare(cell.width, data.cell)
            }
        }

        // The long press of a table (its alcohol ban) is the cell's second action for a screen
        // reader, and asks the same question as the long press does.
        function test_alcoholBanIsTheCellsSecondAction() {
            TableMapFixture.setAccessibilityActive(true)
            openTableMap()
            const cell = child("table_7")
            const actions = TableMapFixture.accessibleActions(cell)
            verify(actions.length >= 2 && actions.indexOf("Press") >= 0, String(actions))
            const held = createTemporaryObject(spyComponent, page, { target: cell, signalName: "pressAndHold" })
            verify(TableMapFixture.actAccessibly(cell, "Toggle"), "no second action: " + String(actions))
            compare(held.count, 1)
            tryVerify(() => messageBoxes().length > 0, 2000, "no question")
            pressBoxButton(messageBoxes()[0], "No")
            TableMapFixture.setAccessibilityActive(false)
        }

        // The press action of a screen reader taps the control, on each kind of control.
        function test_pressActionTaps_data() {
            return [
                { tag: "icon button", name: "moveButton" },
                { tag: "table cell", name: "table_7" },
                { tag: "group tab", name: "tableGroup_1" },
                { tag: "take-away slot", group: -100, name: "takeAway_0" },
                { tag: "new take-away button", group: -100, name: "newTakeAway" },
                { tag: "settings row", popup: "settingsDrawer", name: "settingsRow_Alcohol Ban Group" },
                { tag: "group card", popup: "banGroupDialog", name: "groupCard_4" },
                { tag: "floating close button", popup: "banGroupDialog", name: "closeGroupDialog" },
                { tag: "assigned table", popup: "assignedTablesDialog", name: "table_9", signal: "tapped" },
                { tag: "keypad key", popup: "lastOrderDialog", name: "key_clear" },
                { tag: "dialog button", popup: "lastOrderDialog", name: "lastOrderNo" },
                { tag: "order row", popup: "selectOrderDialog", name: "orderRow_0" },
                { tag: "order arrow", popup: "selectOrderDialog", name: "chooseOrder_1" },
                { tag: "history button", popup: "orderChangeDrawer", name: "orderChangeHistory" },
            ]
        }
        function test_pressActionTaps(data) {
            TableMapFixture.setAccessibilityActive(true)
            openTableMap()
            TableMapFixture.pushMenuGroups(Floor.menuGroups())
            if (data.group !== undefined)
                Store.selectTableGroup(data.group)
            const scope = data.popup ? openPopup(data.popup) : page
            let control = null
            tryVerify(() => (control = Finders.find(scope, data.name)) !== null, 2000, "no " + data.name)
            const taps = createTemporaryObject(spyComponent, scope, { target: control, signalName: data.signal || "clicked" })
            verify(TableMapFixture.pressAccessibly(control), data.name + " offers no press action")
            compare(taps.count, 1, data.name + " was not tapped")
            TableMapFixture.setAccessibilityActive(false)
        }
    }
}
