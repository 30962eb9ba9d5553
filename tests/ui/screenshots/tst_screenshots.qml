// Not a test: renders the first screens into PNG files for review (scripts/screenshots.sh).
import QtQuick
import QtTest
import Tabivo.Core
import Tabivo.Test
import "../qml"
import "../qml/finders.js" as Finders
import "qrc:/qt/qml/Tabivo/Routes.js" as Routes

Item {
    id: root
    width: Fixture.screenSize().width
    height: Fixture.screenSize().height

    Component { id: harnessComponent; AppHarness {} }

    TestCase {
        name: "Screenshots"
        when: windowShown

        function currentPage(harness) {
            const stack = Finders.find(harness, "pageStack")
            return stack ? stack.currentItem : null
        }

        property string prefix: (root.width < root.height ? "phone" : "tablet") + "-"

        function shot(name) {
            wait(400) // let popups finish opening
            // Saving reports nothing; the script checks that every file was written.
            Shots.take(root, name, prefix + name)
        }

        // With TABIVO_AUDIT set, every picture was audited: the findings the allow-list does not
        // name fail the run.
        function cleanupTestCase() {
            const unexpected = Shots.unexpected()
            verify(unexpected.length === 0, "screen audit findings not on the allow-list:\n" + unexpected.join("\n"))
        }

        function test_screens() {
            Fixture.setStoredOptions({ server: "127.0.0.1:9", appType: 0, kioskTable: -1 })
            Fixture.loadRestaurant()
            const harness = createTemporaryObject(harnessComponent, root)
            tryVerify(() => currentPage(harness) && currentPage(harness).objectName === "MainPage")
            const page = currentPage(harness)
            Store.verifyPin("1234")
            shot("start")

            mouseClick(Finders.find(page, "accountButton"))
            const pin = Finders.find(page, "pinDialog")
            tryCompare(pin, "opened", true)
            for (const key of ["4", "2", "7"])
                mouseClick(Finders.find(pin, "key_" + key))
            shot("pin")
            pin.close()
            tryCompare(pin, "visible", false)

            mouseClick(Finders.find(page, "settingsButton"))
            const settings = Finders.find(page, "settingsDialog")
            tryCompare(settings, "opened", true)
            shot("settings-server")
            mouseClick(Finders.find(settings, "fixedTableButton"))
            const picker = Finders.find(settings, "tablePicker")
            tryCompare(picker, "opened", true)
            shot("settings-table-picker")
            picker.close()
            tryCompare(picker, "visible", false)
            // The printer tab as a kitchen viewer sees it, with the ticket age limits.
            Store.changeAppType(1)
            settings.currentTab = 1
            shot("settings-printers")
            Store.changeAppType(0)
            settings.currentTab = 2
            shot("settings-assigned-tables")
            settings.close()
            tryCompare(settings, "visible", false)

            // The routed pages no other run shows, each as the route opens it.
            const stack = Finders.find(harness, "pageStack")
            const routes = Routes.getRoute()
            for (const route of ["/setting", "/login", "/itemDetail"].filter(name => routes[name] !== undefined)) {
                harness.app.navigate(route)
                tryVerify(() => !stack.busy && stack.depth === 2)
                shot("route" + route.replace("/", "-"))
                harness.app.back()
                tryVerify(() => !stack.busy && stack.depth === 1)
            }
        }
    }
}
