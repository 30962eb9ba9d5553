// A request a person makes while the POS server is away: the message bar over the open page says
// it was not sent.
import QtQuick
import QtTest
import "finders.js" as Finders
import Tabivo.Core
import Tabivo.Test

Item {
    id: root
    width: 390
    height: 844

    Component { id: harnessComponent; AppHarness {} }

    TestCase {
        name: "NotSent"
        when: windowShown

        function test_aStaffCallWhileDisconnectedShowsTheBar() {
            Fixture.reset()
            // Nothing listens at this address.
            Fixture.setStoredOptions({ server: "127.0.0.1:9", appType: 0, kioskTable: 1 })
            Fixture.loadRestaurant()
            const harness = createTemporaryObject(harnessComponent, root)
            const bar = Finders.find(harness, "notSentBar")
            verify(bar, "no notSentBar")
            verify(!bar.visible)
            Store.callStaff(1, true, 0)
            // After the reconnection attempt and its retry wait.
            tryVerify(() => bar.visible, 15000)
            compare(bar.text, "Not connected \u2014 not sent")
        }
    }
}
