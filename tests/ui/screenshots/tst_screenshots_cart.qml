// Not a test: renders the order screen, the cart and its dialogs into PNG files for review
// (scripts/screenshots.sh), in the light and the dark theme.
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
        name: "ScreenshotsCart"
        when: windowShown

        property var frame
        property string theme
        readonly property string device: root.width < root.height ? "phone" : "tablet"

        function shot(name) {
            wait(500) // drawers and dialogs finish opening
            Shots.take(root, name, device + "-" + theme + "-" + name)
        }

        // With TABIVO_AUDIT set, every picture was audited: the findings the allow-list does not
        // name fail the run.
        function cleanupTestCase() {
            const unexpected = Shots.unexpected()
            verify(unexpected.length === 0, "screen audit findings not on the allow-list:\n" + unexpected.join("\n"))
        }
        function stack() { return Finders.find(frame, "pageStack") }
        function start(dark, options, t7) {
            Fixture.reset()
            Fixture.setStoredOptions(Object.assign({ server: "127.0.0.1:9", kioskTable: 7, showWarning: false,
                                                     useDelivery: false, hide_total_price: false }, options))
            Fixture.loadRestaurant()
            Support.loadMenu(Fixture)
            Support.pushTables(Fixture, t7, { status: 1 })
            // The screens of the last start stay until the test ends: hidden, they cover nothing.
            if (frame)
                frame.visible = false
            frame = createTemporaryObject(themed, root, { dark: dark })
            tryVerify(() => stack() && stack().currentItem && stack().currentItem.objectName === "MainPage")
            tryCompare(Store, "appType", options.appType)
            Store.chooseKioskTable(7)
            Store.selectKioskTable()
            Store.clearTable()
            Store.selectMenuGroup(1)
        }
        function page() { return stack().currentItem }
        function child(name) {
            const found = Finders.find(frame, name)
            verify(found, "no " + name)
            return found
        }

        function staffScreens() {
            start(theme === "dark", { appType: 2 }, { status: 1 })
            Fixture.pushFixture("currentOrder", "cart/current_order.json")
            frame.harness.app.navigate("/tabivo")
            tryCompare(stack(), "busy", false)
            Store.addItemToCart(101, 2)
            Store.addItemToCart(601, 1)
            verify(Store.selectEntryAt(0))
            Store.addModifierToSelected(10)
            Store.addNoteToSelected("well toasted", "0.5")
            shot("order-staff")
            if (device === "phone")
                mouseClick(child("cartButton"))
            wait(300)
            shot("cart-lines")
            const cart = child("cartList")
            mouseClick(Finders.find(Finders.find(cart, "cartLines").itemAtIndex(4), "lineText"))
            const edit = child("lineEditDialog")
            tryCompare(edit, "opened", true)
            shot("cart-line-edit")
            mouseClick(Finders.find(edit, "addNote"))
            const note = child("noteDialog")
            tryCompare(note, "opened", true)
            Finders.find(note, "noteField").text = "no ice please"
            shot("cart-note")
            note.close()
            edit.close()
            tryCompare(edit, "visible", false)
            Store.setUseDelivery(true)
            const delivery = Finders.find(cart, "deliveryQuestion")
            delivery.open()
            tryCompare(delivery, "opened", true)
            shot("cart-delivery-question")
            // No company in the tag yet: "Yes" asks for one.
            mouseClick(Finders.find(delivery, "deliveryYes"))
            const companies = child("companyDialog")
            tryCompare(companies, "opened", true)
            mouseClick(Finders.find(companies, "company_Deliveroo"))
            shot("cart-company")
            companies.close()
            delivery.close()
            Store.setUseDelivery(false)
        }

        function kioskScreens() {
            start(theme === "dark", { appType: 0, showWarning: true }, { status: 0 })
            frame.harness.app.navigate("/tabivo")
            tryCompare(stack(), "busy", false)
            shot("order-kiosk-waiting")
            Support.pushTables(Fixture, { status: 1 }, { status: 1 })
            tryVerify(() => Finders.find(frame, "termsNotice") !== null)
            shot("order-kiosk-terms")
            mouseClick(child("agreeTerms"))
            tryCompare(Store, "bTableClosed", false)
            Store.addItemToCart(201, 1)
            shot("order-kiosk-ordering")
            mouseClick(child("openCustomerMenu"))
            shot("order-kiosk-drawer")
            const drawer = child("customerDrawer")
            drawer.close()
            tryCompare(drawer, "visible", false)
            const cartDrawer = child("cartDrawer")
            cartDrawer.openCart()
            tryCompare(cartDrawer, "opened", true)
            shot("order-kiosk-cart")
            cartDrawer.closeCart()
            tryCompare(cartDrawer, "visible", false)
            // Left alone with its cart: the question, seven seconds into its countdown.
            SecondClock.setFakeTime(SecondClock.currentTime())
            SecondClock.advance(ShiftOptions.kioskIdleSeconds * 1000)
            SecondClock.advance(7000)
            const idle = child("kioskIdleDialog")
            tryCompare(idle, "opened", true)
            shot("order-kiosk-idle")
            mouseClick(Finders.find(idle.contentItem, "kioskIdleKeep"))
            tryCompare(idle, "visible", false)
            Store.clearTable()
            SecondClock.useRealTime()
        }

        function takeAwayScreen() {
            start(theme === "dark", { appType: 2 }, { status: 1 })
            Store.startTakeAwayOrder(-1)
            Store.selectMenuGroup(6)
            frame.harness.app.navigate("/takeAway")
            tryCompare(stack(), "busy", false)
            Store.addItemToCart(601, 2)
            shot("order-takeaway")
        }

        function test_screens_data() {
            return [{ tag: "light", theme: "light" }, { tag: "dark", theme: "dark" }]
        }
        function test_screens(data) {
            // Drawers and dialogs sit on the window's overlay and take the window's theme (the
            // run's environment): each run draws the theme it gives.
            if ((root.Material.theme === Material.Dark) !== (data.theme === "dark"))
                skip("the " + data.theme + " theme is drawn by the other run")
            theme = data.theme
            staffScreens()
            kioskScreens()
            takeAwayScreen()
        }
    }
}
