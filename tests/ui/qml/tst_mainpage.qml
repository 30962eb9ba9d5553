// The start page: status line, account button, power action and PIN sign-in.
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
        name: "MainPage"
        when: windowShown

        function currentPage(harness) {
            const stack = Finders.find(harness, "pageStack")
            return stack ? stack.currentItem : null
        }

        property var harness
        property var page

        function initTestCase() {
            // Nothing listens there: the fixture restaurant stays the only data.
            Fixture.setStoredOptions({ server: "127.0.0.1:9" })
            Fixture.loadRestaurant()
        }

        // Starts the application as a previous run with these options would have left it.
        function start(options) {
            Fixture.reset()
            // Nothing listens at this address, whatever an earlier test stored.
            Fixture.setStoredOptions(Object.assign({ server: "127.0.0.1:9" }, options))
            harness = createTemporaryObject(harnessComponent, root)
            tryVerify(() => currentPage(harness) && currentPage(harness).objectName === "MainPage")
            page = currentPage(harness)
            // The page restores the options again as it starts; wait until that settled.
            tryCompare(Store, "appType", options.appType)
            return page
        }

        function child(name) {
            const found = Finders.find(page, name)
            verify(found, "no " + name)
            return found
        }

        function openPinDialog() {
            mouseClick(child("accountButton"))
            const dialog = child("pinDialog")
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function press(dialog, keys) {
            for (const key of keys) {
                const button = Finders.find(dialog, "key_" + key)
                verify(button, "no key " + key)
                mouseClick(button)
            }
        }

        function test_statusLine_data() {
            return [
                { tag: "staff order (as after a fresh install)", options: { appType: 2 },
                  line: "App_type.staffOrder   table: ", account: true },
                { tag: "kiosk with fixed table 7", options: { appType: 0, kioskTable: 7 },
                  line: "App_type.kiosk   table:T7 ", account: false },
                { tag: "kiosk without fixed table", options: { appType: 0, kioskTable: -1 },
                  line: "App_type.kiosk   table: ", account: true },
                { tag: "kitchen viewer", options: { appType: 1, kioskTable: 7 },
                  line: "App_type.kitchenView   table: ", account: false },
            ]
        }
        function test_statusLine(data) {
            start(data.options)
            tryCompare(child("statusLine"), "text", data.line)
            compare(child("accountButton").visible, data.account)
        }

        function test_powerAction_data() {
            return [
                { tag: "staff order, signed out", options: { appType: 2 }, pin: "",
                  page: "MainPage", bar: "please log in before you start" },
                { tag: "staff order, signed in", options: { appType: 2 }, pin: "1234", page: "TablePage" },
                // Entered as a newly opened table: the flow asks for its order after 500 ms and
                // opens the order screen 250 ms later, with its own button feedback.
                { tag: "kiosk with fixed table", options: { appType: 0, kioskTable: 7 }, pin: "",
                  page: "TabivoPage", selectTableId: 7, flowMs: 750, feedback: 2 },
                { tag: "kiosk without fixed table", options: { appType: 0, kioskTable: -1 }, pin: "",
                  page: "MainPage", bar: "please log in before you start" },
                { tag: "kitchen viewer", options: { appType: 1 }, pin: "", page: "OrderViewPage" },
            ]
        }
        function test_powerAction(data) {
            start(data.options)
            if (data.pin !== "")
                verify(Store.verifyPin(data.pin))
            const before = Fixture.hapticCount()
            mouseClick(child("powerButton"))
            compare(Fixture.hapticCount(), before + (data.feedback || 1))
            if (data.flowMs)
                TableMapFixture.advance(data.flowMs)
            tryCompare(currentPage(harness), "objectName", data.page)
            const bar = child("messageBar")
            compare(bar.visible, data.bar !== undefined)
            if (data.bar)
                compare(bar.text, data.bar)
            if (data.selectTableId !== undefined)
                compare(Store.selectTableId, data.selectTableId)
        }

        function test_keypadEditsTheEntry() {
            start({ appType: 2 })
            const dialog = openPinDialog()
            const field = Finders.find(dialog, "pinField")
            compare(field.text, "")
            press(dialog, ["backspace"])
            compare(field.text, "", "backspace on an empty entry does nothing")
            press(dialog, ["1", "2", "3"])
            compare(field.text, "123")
            press(dialog, ["backspace"])
            compare(field.text, "12")
            press(dialog, ["clear"])
            compare(field.text, "")
            press(dialog, ["9", "0"])
            compare(field.text, "90")
            compare(field.echoMode, TextInput.Password)
        }

        function test_pinCheck_data() {
            return [
                { tag: "active employee", keys: ["1", "2", "3", "4"], signedIn: true, name: "Ada Stone" },
                { tag: "inactive employee's code", keys: ["2", "4", "6", "8"], signedIn: false, name: "" },
                { tag: "code shared by an inactive and an active employee", keys: ["5", "6", "7", "8"],
                  signedIn: true, name: "Lena Park" },
                { tag: "unknown code", keys: ["9", "9", "9", "9"], signedIn: false, name: "" },
                { tag: "empty entry never matches an employee without a code", keys: [], signedIn: false, name: "" },
            ]
        }
        function test_pinCheck(data) {
            start({ appType: 2 })
            const dialog = openPinDialog()
            press(dialog, data.keys)
            mouseClick(Finders.find(dialog, "pinOk"))
            tryCompare(dialog, "visible", false)
            compare(Store.isVerifiedUser, data.signedIn)
            compare(Store.userName, data.name)
            compare(child("userName").visible, data.signedIn)
            if (data.signedIn)
                compare(child("userName").text, data.name)
            // The entry is emptied whether or not someone signed in.
            compare(Finders.find(dialog, "pinField").text, "")
        }

        // Only the keypad builds the entry; a code typed into the field on a keyboard is not compared.
        function test_typingIntoTheFieldDoesNotSignIn() {
            start({ appType: 2 })
            const dialog = openPinDialog()
            const field = Finders.find(dialog, "pinField")
            field.forceActiveFocus()
            for (const ch of "1234")
                keyClick(ch)
            compare(field.text, "1234", "the keys reached the field")
            mouseClick(Finders.find(dialog, "pinOk"))
            tryCompare(dialog, "visible", false)
            compare(Store.isVerifiedUser, false)
        }

        function test_openingThePinDialogSignsOut() {
            start({ appType: 2 })
            verify(Store.verifyPin("1234"))
            compare(Store.userName, "Ada Stone")
            const dialog = openPinDialog()
            compare(Store.isVerifiedUser, false)
            compare(Store.userName, "")
            dialog.close()
            tryCompare(dialog, "visible", false)
            compare(Store.isVerifiedUser, false)
        }

        function test_stayLoggedIn() {
            start({ appType: 2 })
            const dialog = openPinDialog()
            const box = Finders.find(dialog, "stayLoggedIn")
            compare(box.checked, false)
            mouseClick(box)
            compare(Store.keepLogIn, true)
            mouseClick(box)
            compare(Store.keepLogIn, false)
        }
    }
}
