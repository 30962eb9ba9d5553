// Colours that must stay readable in either theme: the keypad's keys, the send button's caption
// and the order-change drawer's title bar, each measured as a contrast ratio (4.5:1 for text);
// and the palette: both theme sets name the same roles, and a themed colour follows the theme in
// force at its item.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Tabivo
import Tabivo.Core
import "finders.js" as Finders
import "contrast.js" as Contrast
import "qrc:/qt/qml/Tabivo/AppTheme.js" as AppTheme

Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: keypadComponent
        Pane {
            property int theme: Material.Light
            Material.theme: theme
            width: 300
            height: 400
            Keypad { id: pad; anchors.fill: parent }
        }
    }
    Component {
        id: sendComponent
        Pane {
            property int theme: Material.Light
            Material.theme: theme
            width: 400
            height: 100
            SendButton { anchors.fill: parent }
        }
    }
    // A pane that pins the light theme inside an outer item of the theme under test.
    Component {
        id: pinnedComponent
        Pane {
            property int theme: Material.Light
            Material.theme: theme
            width: 300
            height: 400
            Pane {
                objectName: "pinned"
                Material.theme: Material.Light
                anchors.fill: parent
                Keypad { anchors.fill: parent }
            }
        }
    }
    Component {
        id: drawerComponent
        Drawer {
            property int theme: Material.Light
            Material.theme: theme
            width: 360
            height: root.height
            OrderChangeList { anchors.fill: parent }
        }
    }

    TestCase {
        name: "Themes"
        when: windowShown

        function themes_data() {
            return [{ tag: "light", theme: Material.Light }, { tag: "dark", theme: Material.Dark }]
        }

        function keyCard(item, key) {
            let frame = Finders.find(item, "key_" + key).parent
            while (frame && frame.background === undefined)
                frame = frame.parent
            return frame.background
        }

        // A role added to one set only would leave the other theme with no colour at all.
        function test_paletteSetsNameTheSameRoles() {
            const lightRoles = Object.keys(AppTheme.light).sort()
            const darkRoles = Object.keys(AppTheme.dark).sort()
            compare(darkRoles, lightRoles)
            for (const role of lightRoles) {
                for (const set of [AppTheme.light, AppTheme.dark])
                    verify(Qt.colorEqual(set[role], set[role]), role + ": " + set[role] + " is no colour")
            }
            verify(AppTheme.of(Material.Light) === AppTheme.light)
            verify(AppTheme.of(Material.Dark) === AppTheme.dark)
        }

        // A page's colours follow a change of theme, and a subtree that pins its own theme keeps it.
        function test_themedColoursFollowTheirItemsTheme_data() {
            return [{ tag: "light to dark", from: Material.Light, to: Material.Dark },
                    { tag: "dark to light", from: Material.Dark, to: Material.Light }]
        }
        function test_themedColoursFollowTheirItemsTheme(data) {
            const pane = createTemporaryObject(keypadComponent, root, { theme: data.from })
            const card = keyCard(pane, "1")
            verify(Qt.colorEqual(card.color, AppTheme.of(data.from).keyFill), String(card.color))
            pane.theme = data.to
            verify(Qt.colorEqual(card.color, AppTheme.of(data.to).keyFill), String(card.color))
            verify(Qt.colorEqual(card.border.color, AppTheme.of(data.to).keyBorder), String(card.border.color))

            const pinned = createTemporaryObject(pinnedComponent, root, { theme: data.from })
            pinned.theme = data.to
            const pinnedCard = keyCard(Finders.find(pinned, "pinned"), "1")
            verify(Qt.colorEqual(pinnedCard.color, AppTheme.light.keyFill), String(pinnedCard.color))
        }

        function test_keypadKeysAreCardsOfTheTheme_data() { return themes_data() }
        function test_keypadKeysAreCardsOfTheTheme(data) {
            const pane = createTemporaryObject(keypadComponent, root, { theme: data.theme })
            for (const key of ["1", "0", "clear"]) {
                const button = Finders.find(pane, "key_" + key)
                let frame = button.parent
                while (frame && frame.background === undefined)
                    frame = frame.parent
                const card = frame.background
                const text = button.Material.foreground
                verify(Contrast.ratio(card.color, text) >= 4.5,
                       "key " + key + ": " + card.color + " under " + text + " is "
                       + Contrast.ratio(card.color, text).toFixed(2) + ":1")
            }
        }

        function test_sendCaptionReadable_data() { return themes_data() }
        function test_sendCaptionReadable(data) {
            const pane = createTemporaryObject(sendComponent, root, { theme: data.theme })
            const fill = Finders.find(pane, "sendBackground").color
            const caption = Finders.find(pane, "sendCaption")
            const ratio = Contrast.ratio(fill, caption.color)
            // The caption is large (22 px bold): 3:1 would do; it is held to 4.5:1 in the dark.
            verify(ratio >= (data.theme === Material.Dark ? 4.5 : 3), caption.color + " on " + fill + " is "
                   + ratio.toFixed(2) + ":1")
        }

        // Inside the drawer the style's own bar took the drawer's white, under a white title.
        function test_orderChangeBarHasItsOwnBackground_data() { return themes_data() }
        function test_orderChangeBarHasItsOwnBackground(data) {
            const drawer = createTemporaryObject(drawerComponent, root, { theme: data.theme })
            drawer.open()
            tryCompare(drawer, "opened", true)
            const bar = Finders.find(drawer, "orderChangeBar")
            const title = Finders.find(drawer, "orderChangeTitle")
            const behind = bar.background.color
            const ratio = Contrast.ratio(behind, title.color)
            verify(ratio >= 4.5, title.color + " on " + behind + " is " + ratio.toFixed(2) + ":1")
            drawer.close()
            tryCompare(drawer, "visible", false)
        }
    }
}
