// Not a test: renders what a waiter sees when unsent lines come back to a table and when a send's
// outcome is being checked (scripts/screenshots.sh), in the light and the dark theme.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Tabivo.Core
import Tabivo.Test
import "../qml"
import "../qml/finders.js" as Finders
import "../qml/CartTestSupport.js" as Support

Item {
    id: root
    width: Fixture.screenSize().width
    height: Fixture.screenSize().height

    Component {
        id: themed
        Item {
            property alias harness: harness
            property bool dark: false
            anchors.fill: parent
            Material.theme: dark ? Material.Dark : Material.Light
            AppHarness { id: harness }
        }
    }

    TestCase {
        name: "ScreenshotsOrderSafety"
        when: windowShown

        property var frame
        property string theme
        readonly property string device: root.width < root.height ? "phone" : "tablet"

        function shot(name) {
            wait(400)
            Shots.take(root, name, device + "-" + theme + "-" + name)
        }

        // With TABIVO_AUDIT set, every picture was audited: the findings the allow-list does not
        // name fail the run.
        function cleanupTestCase() {
            const unexpected = Shots.unexpected()
            verify(unexpected.length === 0, "screen audit findings not on the allow-list:\n" + unexpected.join("\n"))
        }
        function stack() { return Finders.find(frame, "pageStack") }
        // The waiter leaves table 7 for table 9 and comes back, as from the table map.
        function enterTableAgain() {
            Store.qml_getCurrentTableOrders(9)
            Store.qml_getCurrentTableOrders(7)
        }
        function showCart() {
            if (device === "phone")
                mouseClick(Finders.find(frame, "cartButton"))
        }

        function test_screens_data() {
            return [{ tag: "light", theme: "light" }, { tag: "dark", theme: "dark" }]
        }
        function test_screens(data) {
            if ((root.Material.theme === Material.Dark) !== (data.theme === "dark"))
                skip("the " + data.theme + " theme is drawn by the other run")
            theme = data.theme
            Fixture.reset()
            Fixture.setStoredOptions({ server: "127.0.0.1:9", appType: 2, kioskTable: -1, useDelivery: false,
                                       hide_total_price: false })
            Fixture.loadRestaurant()
            Support.loadMenu(Fixture)
            Support.pushTables(Fixture, { status: 1 }, { status: 1 })
            frame = createTemporaryObject(themed, root, { dark: data.theme === "dark" })
            tryVerify(() => stack() && stack().currentItem && stack().currentItem.objectName === "MainPage")
            Store.qml_getCurrentTableOrders(7)
            Store.selectMenuGroup(1)
            frame.harness.app.navigate("/tabivo")
            tryCompare(stack(), "busy", false)
            Store.addItemToCart(101, 2)
            Store.addItemToCart(601, 1)

            // The app stopped while a send of these lines waited for the POS server: entering the
            // table checks whether they reached it before anything is sent again.
            enterTableAgain()
            verify(Fixture.putKeptCartInDoubt(7))
            enterTableAgain()
            tryCompare(Store, "orderInDoubt", true)
            shot("order-safety-checking")
            // The POS server cannot be reached: the state is unknown, the next press checks again.
            tryCompare(Store, "sendCheckState", 2, 20000)
            shot("order-safety-unknown")

            // Lines left unsent when the waiter went back to the map are there again.
            Store.discardCart()
            compare(Store.orderInDoubt, false)
            Store.addItemToCart(101, 2)
            Store.addItemToCart(601, 1)
            enterTableAgain()
            compare(Store.newOrderEntriesModel.rowCount(), 2)
            showCart()
            shot("order-safety-restored")
        }
    }
}
