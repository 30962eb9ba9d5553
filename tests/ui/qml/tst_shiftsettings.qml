// The shift limits on the settings screen: each shows for its device type, a value in range is
// kept, one outside is refused with a message and changes nothing.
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
        name: "ShiftSettings"
        when: windowShown

        property var harness
        property var dialog

        function currentPage() {
            const stack = Finders.find(harness, "pageStack")
            return stack ? stack.currentItem : null
        }
        function openSettings(appType) {
            Fixture.reset()
            Fixture.setStoredOptions({ server: "127.0.0.1:9", appType: appType })
            harness = createTemporaryObject(harnessComponent, root)
            tryVerify(() => currentPage() && currentPage().objectName === "MainPage")
            tryCompare(Store, "appType", appType)
            mouseClick(Finders.find(currentPage(), "settingsButton"))
            dialog = Finders.find(currentPage(), "settingsDialog")
            tryCompare(dialog, "opened", true)
        }
        function cleanup() {
            verify(ShiftOptions.setKioskIdle(90, 30))
            verify(ShiftOptions.setTableQuietMinutes(45))
        }
        function child(name) {
            const found = Finders.find(dialog, name)
            verify(found, "no " + name)
            return found
        }
        function typeInto(name, text) {
            const edit = child(name + "Field")
            edit.remove(0, edit.length)
            edit.insert(0, text)
        }

        function test_rowsForTheirDeviceType_data() {
            return [
                { tag: "kiosk", appType: 0, kiosk: true, tables: false },
                { tag: "staff", appType: 2, kiosk: false, tables: true },
                { tag: "kitchen", appType: 1, kiosk: false, tables: false },
            ]
        }
        function test_rowsForTheirDeviceType(data) {
            openSettings(data.appType)
            compare(child("kioskIdleSetting").visible, data.kiosk)
            compare(child("tableQuietSetting").visible, data.tables)
        }

        function test_kioskTimes_data() {
            return [
                { tag: "in range", idle: "120", countdown: "20", kept: true },
                { tag: "wait too short", idle: "5", countdown: "20", kept: false },
                { tag: "countdown too long", idle: "120", countdown: "900", kept: false },
                { tag: "empty", idle: "", countdown: "20", kept: false },
            ]
        }
        function test_kioskTimes(data) {
            openSettings(0)
            typeInto("kioskIdleSeconds", data.idle)
            typeInto("kioskCountdownSeconds", data.countdown)
            // Below the fold of the settings list: pressed as a screen reader would.
            child("kioskIdleSave").clicked()
            const error = child("kioskIdleError")
            compare(error.visible, !data.kept)
            compare(ShiftOptions.kioskIdleSeconds, data.kept ? 120 : 90)
            compare(ShiftOptions.kioskCountdownSeconds, data.kept ? 20 : 30)
            if (!data.kept)
                compare(error.text, "Not saved: the wait must be 15 to 3600 seconds and the countdown 5 to 300 seconds.")
        }

        function test_quietMinutes_data() {
            return [
                { tag: "in range", minutes: "60", kept: true },
                { tag: "zero", minutes: "0", kept: false },
                { tag: "over a day", minutes: "1441", kept: false },
            ]
        }
        function test_quietMinutes(data) {
            openSettings(2)
            typeInto("tableQuietMinutes", data.minutes)
            child("tableQuietSave").clicked()
            compare(child("tableQuietError").visible, !data.kept)
            compare(ShiftOptions.tableQuietMinutes, data.kept ? 60 : 45)
            if (!data.kept)
                compare(child("tableQuietError").text, "Not saved: the time must be 1 to 1440 minutes.")
        }
    }
}
