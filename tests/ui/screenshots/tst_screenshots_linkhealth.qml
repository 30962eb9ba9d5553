// Not a test: renders the kitchen view when the link to the POS server has been down for longer
// than the server's time-out, with its banner (scripts/screenshots.sh), in the light and the
// dark theme.
import QtQuick
import QtQuick.Controls
import QtTest
import Tabivo
import Tabivo.Core
import Tabivo.Test

Item {
    id: root
    width: Fixture.screenSize().width
    height: Fixture.screenSize().height

    Component { id: pageComponent; OrderViewPage {} }

    TestCase {
        name: "LinkHealthScreenshots"
        when: windowShown

        function test_kitchenOffline() {
            Fixture.setStoredOptions({ server: "127.0.0.1:9", appType: 1 })
            Fixture.loadRestaurant()
            Store.setPrintSetting(0, true)
            SecondClock.setFakeTime(new Date(2026, 11, 15, 11, 12, 34))
            KitchenFixture.clearOrders()
            KitchenFixture.loadOrders()
            LinkFixture.reset()
            const page = createTemporaryObject(pageComponent, root,
                                               { width: root.width, height: root.height, linkWatch: LinkFixture.watch })
            // The last word from the server came 44 s ago; the next attempt is 12 s away.
            LinkFixture.connected()
            LinkFixture.waitForRetry(56000)
            LinkFixture.advance(44000)
            SecondClock.advance(44000)
            wait(400)
            grabImage(root).save(Fixture.screenshotDir() + "/" + (root.width < root.height ? "phone" : "tablet")
                                 + "-" + KitchenFixture.theme() + "-kitchen-offline.png")
            KitchenFixture.clearOrders()
            Store.setPrintSetting(0, false)
            SecondClock.useRealTime()
        }
    }
}
