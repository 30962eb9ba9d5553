// The table map's attention marks on the shared clock: a quiet order and a staff call left
// waiting each show a mark and say why, from just past their limit, and the mark goes when a line
// arrives or the call is answered. Only a change of mark or reason is told to the grid.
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
        name: "TableAttention"
        when: windowShown

        property var harness
        property var page

        function currentPage() {
            const stack = Finders.find(harness, "pageStack")
            return stack ? stack.currentItem : null
        }
        function two(n) { return (n < 10 ? "0" : "") + n }
        function localIso(date) {
            return date.getFullYear() + "-" + two(date.getMonth() + 1) + "-" + two(date.getDate()) + "T"
                 + two(date.getHours()) + ":" + two(date.getMinutes()) + ":" + two(date.getSeconds())
        }

        // A waiter on the table map of group 1, the shared clock at `start`. Tables 9 and 5 were
        // opened at 09:05 and have no order; table 5 calls staff from the first push on.
        function openTableMap(start) {
            SecondClock.setFakeTime(start)
            TableMapFixture.endTableTap()
            Fixture.reset()
            Fixture.setStoredOptions({ server: "127.0.0.1:9", appType: 2 })
            Fixture.loadRestaurant()
            // No call from an earlier push is still counted.
            TableMapFixture.pushTables(JSON.stringify([[]]))
            TableMapFixture.pushTables(Floor.tables())
            TableMapFixture.pushOrders("[[],[]]")
            TableMapFixture.setNow(localIso(start))
            harness = createTemporaryObject(harnessComponent, root)
            tryVerify(() => currentPage() && currentPage().objectName === "MainPage")
            tryCompare(Store, "appType", 2)
            verify(Store.verifyPin("1234"))
            Store.selectTableGroup(1)
            harness.app.navigate("/table")
            tryVerify(() => currentPage().objectName === "TablePage")
            page = currentPage()
            tryVerify(() => !Finders.find(harness, "pageStack").busy)
        }
        function cleanup() {
            // No call stays seen for the next test file.
            TableMapFixture.pushTables(JSON.stringify([[]]))
            TableMapFixture.advance(5000)
            TableMapFixture.endTableTap()
            SecondClock.useRealTime()
        }
        function child(name, from) {
            const found = Finders.find(from || page, name)
            verify(found, "no " + name)
            return found
        }
        function answer(tableId) {
            const json = JSON.parse(Floor.tables())
            for (const table of json[0])
                table.callStaff = false
            TableMapFixture.pushTables(JSON.stringify(json))
        }
        function addLine(tableId) {
            const at = localIso(SecondClock.currentTime())
            TableMapFixture.pushOrders(Floor.withReals(JSON.stringify([[
                { orderId: 501, tableId: tableId, orderStatus: 0, totalEntryAmount: 4.5, openOrderTime: "2026-03-02T09:05:00" }
            ], [
                { orderEntryId: 1, orderId: 501, menuItemName: "Espresso", quantity: 1, openOrderTime: at }
            ]])))
        }

        function test_marks_data() {
            return [
                // Opened at 09:05: quiet for exactly 45 minutes at 09:50.
                // Table 5, opened at the same time, turns quiet with it: two cells change.
                { tag: "quiet order", id: 9, start: new Date(2026, 2, 2, 9, 50, 0), limit: 0, mark: "quiet",
                  words: "no new line for 45 min", clear: "line", cells: 2 },
                // The call is seen at 09:10 and has waited exactly 2 minutes at 09:12.
                { tag: "staff call", id: 5, start: new Date(2026, 2, 2, 9, 10, 0), limit: 120, mark: "staffCall",
                  words: "staff call waiting 2 min", clear: "answer", cells: 1 },
            ]
        }
        function test_marks(data) {
            openTableMap(data.start)
            const cell = child("table_" + data.id)
            const mark = child("attentionMark", cell)
            SecondClock.advance(data.limit * 1000)
            compare(cell.attention, "")
            verify(!mark.visible)
            verify(cell.Accessible.description.indexOf("needs attention") < 0, cell.Accessible.description)

            SecondClock.advance(1000)
            compare(cell.attention, data.mark)
            verify(mark.visible)
            verify(cell.Accessible.description.endsWith(", needs attention: " + data.words), cell.Accessible.description)
            // Border and mark both: the mark is not the border's colour alone.
            compare(cell.background.border.width, 2)

            // Nothing to tell while the reason reads the same.
            const model = child("tableMapGridView").model
            const told = createTemporaryObject(spyComponent, root, { target: model, signalName: "dataChanged" })
            SecondClock.advance(1000)
            compare(told.count, 0)
            // The next whole minute changes the words, for the cells it concerns alone.
            SecondClock.advance(58000)
            compare(told.count, data.cells)
            verify(cell.Accessible.description.indexOf("for 46 min") > 0 || cell.Accessible.description.indexOf("waiting 3 min") > 0,
                   cell.Accessible.description)

            if (data.clear === "line")
                addLine(data.id)
            else
                answer(data.id)
            tryCompare(cell, "attention", "")
            verify(!mark.visible)
            verify(cell.Accessible.description.indexOf("needs attention") < 0, cell.Accessible.description)
        }

        // A call answered and made again waits from the new call, not the first.
        function test_callMadeAgainWaitsAfresh() {
            openTableMap(new Date(2026, 2, 2, 9, 10, 0))
            const cell = child("table_5")
            SecondClock.advance(121000)
            compare(cell.attention, "staffCall")
            answer(5)
            tryCompare(cell, "attention", "")
            SecondClock.advance(60000)
            TableMapFixture.pushTables(Floor.tables())
            SecondClock.advance(120000)
            compare(cell.attention, "")
            SecondClock.advance(1000)
            compare(cell.attention, "staffCall")
        }
    }
}
