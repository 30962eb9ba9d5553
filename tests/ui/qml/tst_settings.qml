// The settings dialog: application type, the kiosk's fixed table, the server address, printers,
// the kitchen's ticket age limits and assigned tables.
import QtQuick
import QtTest
import "finders.js" as Finders
import Tabivo.Core
import Tabivo.Test

Item {
    id: root
    width: 1280
    height: 800

    Component { id: harnessComponent; AppHarness {} }

    TestCase {
        name: "Settings"
        when: windowShown

        function currentPage(harness) {
            const stack = Finders.find(harness, "pageStack")
            return stack ? stack.currentItem : null
        }

        property var harness
        property var dialog

        function initTestCase() {
            Fixture.setStoredOptions({ server: "127.0.0.1:9" })
            Fixture.loadRestaurant()
        }
        function cleanup() {
            KitchenFixture.disconnectRecordingHub()
            root.width = 1280
            root.height = 800
        }

        function openSettings(options) {
            Fixture.reset()
            // Nothing listens at this address, whatever an earlier test stored.
            Fixture.setStoredOptions(Object.assign({ server: "127.0.0.1:9" }, options))
            harness = createTemporaryObject(harnessComponent, root)
            tryVerify(() => currentPage(harness) && currentPage(harness).objectName === "MainPage")
            tryCompare(Store, "appType", options.appType)
            const page = currentPage(harness)
            mouseClick(Finders.find(page, "settingsButton"))
            dialog = Finders.find(page, "settingsDialog")
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function child(name) {
            const found = Finders.find(dialog, name)
            verify(found, "no " + name)
            return found
        }

        function test_selectFixedTable() {
            openSettings({ appType: 0, kioskTable: -1 })
            const button = child("fixedTableButton")
            compare(button.text, "Select Fixed Table")
            mouseClick(button)
            const picker = child("tablePicker")
            tryCompare(picker, "opened", true)
            const table = Finders.find(picker, "table_7")
            verify(table)
            mouseClick(table)
            tryCompare(picker, "visible", false)
            compare(Store.kioskTable, 7)
            compare(Fixture.storedInt("kioskTable"), 7)
            compare(Store.tableName, "T7")
            compare(button.text, "Reset Fixed Table")
        }

        function test_pickerLaysTablesOutByPosition() {
            openSettings({ appType: 0, kioskTable: -1 })
            mouseClick(child("fixedTableButton"))
            const picker = child("tablePicker")
            tryCompare(picker, "opened", true)
            const grid = Finders.find(picker, "tableGridView")
            compare(grid.count, 64)
            // Positions 0 and 9 are shown in their cells; position 70 has none.
            verify(Finders.find(picker, "table_7"))
            verify(Finders.find(picker, "table_9"))
            verify(!Finders.find(picker, "table_70"))
            compare(Finders.find(picker, "table_9").border.color, Qt.color("green"))
            picker.close()
        }

        function test_resetFixedTable() {
            openSettings({ appType: 0, kioskTable: 7 })
            const button = child("fixedTableButton")
            compare(button.text, "Reset Fixed Table")
            mouseClick(button)
            compare(Store.kioskTable, -1)
            compare(Store.tableName, "")
            compare(Fixture.storedInt("kioskTable"), -1)
            compare(button.text, "Select Fixed Table")
        }

        function test_applicationType_data() {
            return [
                { tag: "Staff Order", radio: "appType_staffOrder", appType: 2, kioskTable: -1 },
                { tag: "Kitchen Viewer", radio: "appType_kitchenView", appType: 1, kioskTable: 7 },
                { tag: "Tabivo (kiosk)", radio: "appType_kiosk", appType: 0, kioskTable: 7 },
            ]
        }
        function test_applicationType(data) {
            openSettings({ appType: 0, kioskTable: 7 })
            if (data.appType === 0) {
                // Leave the kiosk first (a kitchen viewer keeps the stored table), then come back.
                mouseClick(child("appType_kitchenView"))
            }
            mouseClick(child(data.radio))
            compare(Store.appType, data.appType)
            compare(Fixture.storedInt("appType"), data.appType)
            compare(Fixture.storedInt("kioskTable"), data.kioskTable)
            verify(child(data.radio).checked)
        }

        // The row shows the address in use in its own form; confirming it untouched changes
        // nothing that is stored.
        function test_serverRowShowsTheAddressInUse_data() {
            return [
                { tag: "full host:port", server: "127.0.0.1:9", full: true, field: "127.0.0.1:9" },
                { tag: "host name", server: "myhost:8090", full: true, field: "myhost:8090" },
                { tag: "local form", server: "", full: false, field: "254" },
                { tag: "another port", server: ":9000", full: true, field: ":9000" },
            ]
        }
        function test_serverRowShowsTheAddressInUse(data) {
            // The local-network form: the device's own subnet (found as the settings open), the
            // last part, port 8090.
            Store.getIp()
            const local = Store.subnetIp + ".254"
            if (data.server.startsWith(":"))
                data = Object.assign({}, data, { server: local + data.server, field: local + data.server })
            else if (data.server === "")
                data = Object.assign({}, data, { server: local + ":8090" })
            openSettings({ appType: 2, server: data.server })
            compare(Store.publicServer, data.full)
            compare(child("publicServer").checked, data.full)
            compare(child("publicServer").text, "full address")
            compare(child("subnetLabel").visible, !data.full)
            compare(child("addressField").text, data.field)
            mouseClick(child("editAddress"))
            mouseClick(child("editAddress"))
            compare(child("addressField").enabled, false)
            wait(50)
            compare(Fixture.storedText("server"), data.server)
            compare(Store.serverIp, data.server)
        }

        // The address form's switch on a row of its own: inside a phone's screen, and its title
        // never drawn across its mark.
        function test_addressFormSwitchFits_data() {
            return [{ tag: "phone", width: 390, height: 844 }, { tag: "tablet", width: 1280, height: 800 }]
        }
        function test_addressFormSwitchFits(data) {
            root.width = data.width
            root.height = data.height
            openSettings({ appType: 2, server: "127.0.0.1:9" })
            const row = child("publicServer")
            tryVerify(() => row.width > 0 && row.indicator.width > 0)
            waitForRendering(row)
            const mark = row.indicator.mapToItem(null, 0, 0, row.indicator.width, row.indicator.height)
            verify(mark.x >= 0 && mark.x + mark.width <= data.width, "mark at " + mark.x + "+" + mark.width)
            const title = row.contentItem.mapToItem(null, 0, 0)
            verify(title.x + row.contentItem.implicitWidth <= mark.x,
                   "title to " + (title.x + row.contentItem.implicitWidth) + ", mark from " + mark.x)
            compare(row.Accessible.name, "full server address")
        }

        // However the dialog closes, the current orders are asked for (the kitchen then holds the
        // orders of the printers chosen now).
        function test_closingAsksForTheCurrentOrders_data() {
            return [{ tag: "close button" }, { tag: "Escape", key: Qt.Key_Escape }]
        }
        function test_closingAsksForTheCurrentOrders(data) {
            openSettings({ appType: 1 })
            verify(KitchenFixture.connectRecordingHub(), "stand-in hub connected")
            const before = KitchenFixture.invocations("getCurrentOrders").length
            if (data.key)
                keyClick(data.key)
            else
                mouseClick(child("settingsClose"))
            tryCompare(dialog, "visible", false)
            tryVerify(() => KitchenFixture.invocations("getCurrentOrders").length === before + 1, 2000,
                      "asked " + (KitchenFixture.invocations("getCurrentOrders").length - before) + " times")
        }

        function test_publicAddressIsStoredAsTyped() {
            openSettings({ appType: 2, server: "127.0.0.1:9" })
            compare(Store.publicServer, true, "a full address opens in the full form")
            const field = child("addressField")
            compare(field.enabled, false)
            mouseClick(child("editAddress"))
            compare(field.enabled, true)
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (const ch of " 10.1.2.3:9 ")
                keyClick(ch)
            compare(Store.serverIp, " 10.1.2.3:9 ", "typing goes to the store as typed")
            mouseClick(child("editAddress"))
            tryVerify(() => Fixture.notificationCount() === 1, 10000)
            compare(Fixture.storedText("server"), "10.1.2.3:9")
            compare(Store.serverIp, "10.1.2.3:9")
            const shown = Fixture.lastNotification()
            compare(shown.title, "Server setup")
            compare(shown.body, "Server has changed")
            compare(shown.id, 0)
            compare(shown.payload, "item x")
        }

        function test_localAddressFormTakesTheLastPart() {
            openSettings({ appType: 2, server: "127.0.0.1:9" })
            // The address in use is a full one: the switch leads to the local-network form.
            mouseClick(child("publicServer"))
            compare(Store.publicServer, false)
            verify(child("subnetLabel").visible)
            const field = child("addressField")
            compare(field.text, "1", "the last part of the address in use")
            mouseClick(child("editAddress"))
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            compare(Store.serverIp, "127.0.0.1:9", "an empty field changes nothing")
            keyClick("2")
            keyClick("5")
            keyClick("4")
            compare(Store.serverIpEnd, 254)
            compare(Store.serverIp, Store.subnetIp + ".254")
        }

        function test_printerSwitches() {
            openSettings({ appType: 1 })
            mouseClick(child("settingsTab_print"))
            const grid = child("printerSettings")
            tryCompare(grid, "count", 12)
            // The tab was hidden until now: let the grid lay its cells out before clicking one.
            tryVerify(() => !isPolishScheduled(grid))
            waitForRendering(grid)
            const fifth = Finders.find(grid, "printerSwitch_5")
            verify(fifth)
            compare(fifth.checked, false)
            mouseClick(fifth)
            tryVerify(() => Store.printList[5] === "true")
            compare(fifth.checked, true)
        }

        // Types `text` into a spin box and confirms it, as a person would.
        function typeInto(box, text) {
            box.contentItem.forceActiveFocus()
            box.contentItem.selectAll()
            for (const character of text)
                keyClick(character)
            keyClick(Qt.Key_Return)
        }

        // The kitchen viewer's ticket age limits: a usable pair is kept at once; a refused one
        // leaves the options as they were and a line says why, until a usable pair is chosen.
        function test_kitchenBands() {
            verify(ShiftOptions.setKitchenBands(10, 20))
            openSettings({ appType: 1 })
            mouseClick(child("settingsTab_print"))
            const setting = child("kitchenBandsSetting")
            tryCompare(setting, "visible", true)
            const late = child("kitchenLateBox")
            const overdue = child("kitchenOverdueBox")
            const message = child("kitchenBandsMessage")
            compare([late.value, overdue.value], [10, 20])
            compare(late.Accessible.name, "getting late after, minutes")
            compare(message.visible, false)
            // What each box is set to, the pair then in use, and whether it was refused.
            const steps = [[late, "25", [10, 20], true],      // not before "late"
                           [overdue, "40", [25, 40], false],
                           [late, "0", [25, 40], true],       // below a minute
                           [late, "15", [15, 40], false],
                           [overdue, "2000", [15, 40], true], // past a day
                           [overdue, "30", [15, 30], false]]
            for (const [box, typed, kept, refused] of steps) {
                typeInto(box, typed)
                compare([ShiftOptions.kitchenLateMinutes, ShiftOptions.kitchenOverdueMinutes], kept, "after " + typed)
                compare(message.visible, refused, "after " + typed)
            }
            typeInto(late, "0")
            verify(message.text.indexOf("Not saved") === 0, message.text)
            verify(message.text.indexOf("15 and 30") >= 0, message.text)
            verify(ShiftOptions.setKitchenBands(10, 20))
        }

        function test_kitchenBandsOnlyOnAKitchenViewer() {
            openSettings({ appType: 0 })
            mouseClick(child("settingsTab_print"))
            verify(child("printerSettings").visible)
            compare(child("kitchenBandsSetting").visible, false)
        }

        function test_assignedTables() {
            openSettings({ appType: 2 })
            mouseClick(child("settingsTab_phone"))
            const view = child("assignTableSetting")
            tryVerify(() => Finders.find(view, "table_9") && Finders.find(view, "table_9").visible)
            const grid = Finders.find(view, "tableGridView")
            tryVerify(() => !isPolishScheduled(grid))
            waitForRendering(grid)
            const cell = Finders.find(view, "table_9")
            const before = Store.assignedTable.indexOf("9") >= 0
            mouseClick(cell)
            compare(Store.assignedTable.indexOf("9") >= 0, !before)
            compare(cell.border.width, before ? 1 : 2)
            mouseClick(cell)
            compare(Store.assignedTable.indexOf("9") >= 0, before)
        }
    }
}
