// The connection indicator, its panel and the kitchen's offline banner on a link under the test's
// hand (LinkFixture) and the shared second clock faked: the health each state reads as, the clock
// held only while an indicator is shown, "Reconnect now" pressed as a screen reader does, the
// banner from just past the server's time-out, and no indicator on a guest's kiosk bar.
import QtQuick
import QtQuick.Controls
import QtTest
import "../qml/finders.js" as Finders
import Tabivo
import Tabivo.Core
import Tabivo.Test

Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: indicatorComponent
        LinkIndicator { watch: LinkFixture.watch }
    }
    Component { id: kitchenComponent; OrderViewPage {} }
    Component { id: barComponent; ButtonBar { width: 600; height: 45 } }

    TestCase {
        name: "LinkHealth"
        when: windowShown

        readonly property date fakeNow: new Date(2026, 11, 15, 11, 12, 34)

        function init() {
            SecondClock.setFakeTime(fakeNow)
            LinkFixture.reset()
        }
        function cleanupTestCase() {
            SecondClock.useRealTime()
            TableMapFixture.setAccessibilityActive(false)
        }
        // The link's clock and the screens' clock move on together, as in real time.
        function pass(ms) {
            LinkFixture.advance(ms)
            SecondClock.advance(ms)
        }
        function child(parent, name) {
            let found = null
            tryVerify(() => (found = Finders.find(parent, name)) !== null, 2000, "no " + name)
            return found
        }

        function test_states_data() {
            return [
                { tag: "never connected", steps: () => pass(12000),
                  description: "offline for 12 s · not connected" },
                { tag: "connected", steps: () => { LinkFixture.connected(); pass(3400) },
                  description: "updated 3 s ago" },
                { tag: "connected, a ping since", steps: () => { LinkFixture.connected(); pass(9000); LinkFixture.message(); pass(2000) },
                  description: "updated 2 s ago" },
                { tag: "waiting", steps: () => { LinkFixture.connected(); pass(5000); LinkFixture.waitForRetry(24000); pass(4000) },
                  description: "offline for 9 s · waiting to retry in 20 s" },
                { tag: "connecting", steps: () => { LinkFixture.connected(); pass(40000); LinkFixture.connecting(); pass(4000) },
                  description: "offline for 44 s · connecting" },
                { tag: "down for minutes", steps: () => { LinkFixture.connected(); LinkFixture.down(); pass(150000) },
                  description: "offline for 2 min · not connected" },
            ]
        }
        function test_states(data) {
            const indicator = createTemporaryObject(indicatorComponent, root)
            verify(indicator)
            data.steps()
            compare(indicator.Accessible.description, data.description)
            compare(indicator.ToolTip.text, indicator.label + ", " + data.description)
        }

        // One shared clock, held only while an indicator is shown; a hidden one catches up.
        function test_clockHeldOnlyWhileShown() {
            const before = SecondClock.holders
            const indicator = createTemporaryObject(indicatorComponent, root)
            compare(SecondClock.holders, before + 1)
            indicator.visible = false
            compare(SecondClock.holders, before)
            pass(7000)
            indicator.visible = true
            compare(indicator.Accessible.description, "offline for 7 s · not connected")
            indicator.destroy()
            tryCompare(SecondClock, "holders", before)
        }

        // A tap opens the panel; its "Reconnect now", pressed as a screen reader does, ends the
        // wait and the panel follows the link into connecting.
        function test_panelReconnectsNow() {
            TableMapFixture.setAccessibilityActive(true)
            const indicator = createTemporaryObject(indicatorComponent, root)
            LinkFixture.connected()
            pass(5000)
            LinkFixture.waitForRetry(24000)
            pass(1000)
            mouseClick(indicator)
            const panel = child(indicator, "linkPanel")
            tryCompare(panel, "opened", true)
            compare(child(panel, "linkState").text, "waiting to retry in 23 s")
            compare(child(panel, "linkAge").text, "offline for 6 s")
            compare(child(panel, "linkLastMessage").text, "last message from the server 6 s ago")
            const button = child(panel, "reconnectNow")
            verify(button.enabled)
            verify(TableMapFixture.pressAccessibly(button), "no press action")
            compare(LinkFixture.reconnects, 1)
            compare(child(panel, "linkState").text, "connecting")
            verify(!button.enabled, "nothing to press while connecting")
            panel.close()
            tryVerify(() => Finders.find(indicator, "linkPanel") === null)
        }

        // The kitchen view's banner: absent until the link has been down longer than the server's
        // time-out, then there with its line and a working "Reconnect now"; gone once connected.
        function test_kitchenBanner() {
            const page = createTemporaryObject(kitchenComponent, root,
                                               { width: root.width, height: root.height, linkWatch: LinkFixture.watch })
            verify(page)
            LinkFixture.connected()
            LinkFixture.waitForRetry(24000)
            const banner = child(page, "offlineBanner")
            const body = child(page, "orderViewBody")
            pass(29000)
            verify(!banner.visible, "banner at 29 s")
            compare(body.y, 5)
            pass(2000)
            verify(banner.visible, "no banner at 31 s")
            verify(body.y >= banner.y + banner.height, "the orders start under the banner")
            compare(child(banner, "offlineLine").text, "offline for 31 s · retrying now")
            LinkFixture.connecting()
            pass(13000)
            compare(child(banner, "offlineLine").text, "offline for 44 s · connecting")
            LinkFixture.waitForRetry(12000)
            const bannerButton = child(banner, "bannerReconnectNow")
            // The whole banner stays above the orders, button and all, whatever the line's length.
            verify(bannerButton.mapToItem(banner, 0, 0).y + bannerButton.height <= banner.height, "button outside the banner")
            verify(body.y >= banner.y + banner.height, "the orders start under the banner")
            mouseClick(bannerButton)
            compare(LinkFixture.reconnects, 1)
            LinkFixture.connected()
            verify(!banner.visible, "banner while connected")
            compare(child(page, "connectionButton").Accessible.description, "updated 0 s ago")
        }

        // Staff see the link on the order screen's bar; a guest's kiosk bar has none.
        function test_orderBar_data() {
            return [{ tag: "staff", kiosk: false, shown: true }, { tag: "kiosk", kiosk: true, shown: false }]
        }
        function test_orderBar(data) {
            const bar = createTemporaryObject(barComponent, root, { kiosk: data.kiosk })
            verify(bar)
            wait(0)
            compare(Finders.find(bar, "connectionButton") !== null, data.shown)
        }
    }
}
