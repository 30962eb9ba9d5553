// Not a test: renders the table map, its drawers and its dialogs into PNG files for review
// (scripts/screenshots.sh), in the light and the dark theme.
import QtQuick
import QtQuick.Controls.Material
import QtTest
import Tabivo.Core
import Tabivo.Test
import Tabivo
import "../qml"
import "../qml/finders.js" as Finders
import "../qml/floor.js" as Floor

Item {
    id: root
    width: Fixture.screenSize().width
    height: Fixture.screenSize().height

    Component { id: harnessComponent; AppHarness {} }
    Item { id: themeProbe }
    Component { id: tagDialogComponent; TableTagDialog {} }

    TestCase {
        name: "TableMapScreenshots"
        when: windowShown

        property string theme: "light"
        readonly property string device: root.width < root.height ? "phone" : "tablet"

        function currentPage(harness) {
            const stack = Finders.find(harness, "pageStack")
            return stack ? stack.currentItem : null
        }
        function shot(what) {
            wait(400) // let popups and drawers finish opening
            Shots.take(root, "tablemap-" + what, device + "-" + theme + "-tablemap-" + what)
        }

        // With TABIVO_AUDIT set, every picture was audited: the findings the allow-list does not
        // name fail the run.
        function cleanupTestCase() {
            const unexpected = Shots.unexpected()
            verify(unexpected.length === 0, "screen audit findings not on the allow-list:\n" + unexpected.join("\n"))
        }
        function find(item, name) {
            const found = Finders.find(item, name)
            verify(found, "no " + name)
            return found
        }
        function closeAndWait(popup) {
            popup.close()
            tryCompare(popup, "visible", false)
        }
        function clickBox(page, label) {
            tryVerify(() => findChild(page, "messageBox") && findChild(page, "messageBox").opened)
            mouseClick(find(findChild(page, "messageBox"), "messageBoxButton_" + label))
        }

        // The theme the run was started with (QT_QUICK_CONTROLS_MATERIAL_THEME): pop-ups follow
        // it rather than the theme set on this window's items, so each run pictures its own.
        function test_screens_data() {
            const dark = themeProbe.Material.theme === Material.Dark
            return [dark ? { tag: "dark", theme: "dark" } : { tag: "light", theme: "light" }]
        }
        function test_screens(data) {
            theme = data.theme
            root.Material.theme = data.theme === "dark" ? Material.Dark : Material.Light
            // A flow of the other theme's page, destroyed, never resumes to lower the busy flag.
            TableMapFixture.endTableTap()
            Fixture.reset()
            Fixture.setStoredOptions({ server: "127.0.0.1:9", appType: 2, useTakeAway: true })
            Fixture.loadRestaurant()
            Store.setUseTakeAway(true)
            // The shared clock reads the store's time: calls are seen from 10:30 on.
            TableMapFixture.pushTables(JSON.stringify([[]]))
            SecondClock.setFakeTime(new Date(2026, 2, 2, 10, 30, 0))
            TableMapFixture.pushTables(Floor.pictureTables())
            TableMapFixture.pushOrders(Floor.pictureOrders())
            TableMapFixture.pushMenuGroups(Floor.pictureMenuGroups())
            TableMapFixture.setNow("2026-03-02T10:30:00")
            const harness = createTemporaryObject(harnessComponent, root)
            tryVerify(() => currentPage(harness) && currentPage(harness).objectName === "MainPage")
            Store.verifyPin("1234")
            Store.selectTableGroup(1)
            harness.app.navigate("/table")
            tryVerify(() => currentPage(harness).objectName === "TablePage")
            const page = currentPage(harness)
            tryVerify(() => !Finders.find(harness, "pageStack").busy)
            shot("map")
            // Three minutes on, the calls have waited too long: their tables carry the bell beside
            // the quiet tables' timer.
            SecondClock.advance(180000)
            shot("attention")

            mouseClick(find(page, "moveButton"))
            mouseClick(find(page, "table_21"))
            shot("move")
            mouseClick(find(page, "moveButton"))

            Store.selectTableGroup(-100)
            shot("takeaway")
            Store.selectTableGroup(1)

            // The drawer lists the kitchen's orders with dishes still to serve, some minutes old,
            // on the restaurant's own tables.
            Store.setPrintSetting(0, true)
            verify(Fixture.pushFixture("getTables", "tables.json"))
            KitchenFixture.loadOrders()
            SecondClock.setFakeTime(new Date(2026, 11, 15, 11, 12, 34))
            const changes = find(page, "orderChangeDrawer")
            changes.open()
            tryCompare(changes, "opened", true)
            // A tile shows its own age from its second second on.
            SecondClock.advance(1000)
            shot("order-change-drawer")
            closeAndWait(changes)
            // Back to the floor's own orders, menu and time for the pictures after it.
            KitchenFixture.clearOrders()
            Store.setPrintSetting(0, false)
            Fixture.loadMenu()
            TableMapFixture.pushTables(Floor.pictureTables())
            TableMapFixture.pushOrders(Floor.pictureOrders())
            TableMapFixture.pushMenuGroups(Floor.pictureMenuGroups())
            TableMapFixture.setNow("2026-03-02T10:30:00")
            // A click while a pop-up is still closing lands on its dimmed overlay: each step waits
            // for the last one to be gone.
            const settings = find(page, "settingsDrawer")
            mouseClick(find(page, "settingsDrawerButton"))
            tryCompare(settings, "opened", true)
            shot("settings-drawer")
            mouseClick(find(settings, "settingsRow_Alcohol Ban Group"))
            tryCompare(settings, "visible", false)
            const banGroups = find(page, "banGroupDialog")
            tryCompare(banGroups, "opened", true)
            shot("ban-groups")
            closeAndWait(banGroups)

            // This device looks after four tables of the hall.
            Store.setAssignAllTable(false)
            for (const id of [20, 21, 25, 26])
                Store.toggleAssignedTable(id)
            const assigned = find(page, "assignedTablesDialog")
            assigned.open()
            tryCompare(assigned, "opened", true)
            shot("assigned-tables")
            closeAndWait(assigned)
            for (const id of [20, 21, 25, 26])
                Store.toggleAssignedTable(id)
            Store.setAssignAllTable(true)

            const lastOrder = find(page, "lastOrderDialog")
            mouseClick(find(page, "lastOrderButton"))
            tryCompare(lastOrder, "opened", true)
            shot("last-order")
            closeAndWait(lastOrder)

            // On a phone the table lies beyond the visible columns: its tap is given directly.
            TableMapFixture.endTableTap()
            find(page, "table_26").clicked()
            const select = find(page, "selectOrderDialog")
            tryCompare(select, "opened", true)
            find(select, "orderRow_0").clicked()
            shot("select-order")
            verify(select.visible, "Select Order closed before its picture")
            closeAndWait(select)
            TableMapFixture.endTableTap()

            // The keypad as the entry flow shows it (the flow itself is tested in tst_tablemap).
            const count = find(page, "customerCountDialog")
            count.open()
            tryCompare(count, "opened", true)
            for (const key of ["1", "2"])
                mouseClick(find(count, "key_" + key))
            shot("customer-count")
            mouseClick(find(count, "customerCountOk"))
            tryCompare(count, "visible", false)

            Store.setUseDelivery(true)
            Store.clearTable()
            Store.setCurrentTableTag("John Smith ")
            const tag = tagDialogComponent.createObject(root)
            tag.ask()
            tryCompare(tag, "opened", true)
            mouseClick(find(tag, "service_Menulog"))
            shot("table-tag")
            tag.close()
            tag.destroy()
            Store.setUseDelivery(false)
            SecondClock.useRealTime()
        }
    }
}
