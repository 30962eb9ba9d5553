// Not a test: renders the menu screens into PNG files for review (scripts/screenshots.sh), in the
// Material theme the script chose through the environment.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Tabivo
import Tabivo.Core
import Tabivo.Test
import "../qml/finders.js" as Finders

Item {
    id: root
    width: Fixture.screenSize().width
    height: Fixture.screenSize().height

    Rectangle { anchors.fill: parent; color: root.Material.backgroundColor }

    Component { id: orderPage; OrderPage { anchors.fill: parent } }
    Component { id: itemsModel; MenuItemsModel { store: Store } }
    Component { id: staffGrid; Page { property alias items: grid.items; GridStaffMenus { id: grid; anchors.fill: parent } } }
    Component { id: pictureGrid; Page { property alias items: grid.items; GridMenus { id: grid; anchors.fill: parent } } }
    Component { id: listMenus; Page { property alias items: list.items; ListMenus { id: list; anchors.fill: parent } } }

    TestCase {
        name: "MenuScreenshots"
        when: windowShown

        readonly property string prefix: (root.width < root.height ? "phone" : "tablet")
                                         + "-" + (root.Material.theme === Material.Dark ? "dark" : "light") + "-"

        function shot(name) {
            wait(500) // pictures decode and popups finish opening
            Shots.take(root, "menu-" + name, prefix + "menu-" + name)
        }

        // With TABIVO_AUDIT set, every picture was audited: the findings the allow-list does not
        // name fail the run.
        function cleanupTestCase() {
            const unexpected = Shots.unexpected()
            verify(unexpected.length === 0, "screen audit findings not on the allow-list:\n" + unexpected.join("\n"))
        }
        function find(name) {
            let found = null
            tryVerify(() => (found = Finders.find(root, name) || findChild(root.parent, name)) !== null, 3000, "no " + name)
            return found
        }
        // The dialog's picture decoded (a dish opened again is decoded again once the cache has let
        // it go, behind whatever the grid asked for first).
        function detailsPictureReady() {
            tryVerify(() => {
                const shown = Finders.find(find("itemDetailsDialog").contentItem, "picture")
                return shown !== null && shown.status === Image.Ready
            }, 5000, "details picture")
        }
        function closeAll() {
            for (const name of ["modifierDialog", "itemDetailsDialog"]) {
                const open = findChild(root.parent, name)
                if (open)
                    open.close()
            }
            wait(300)
        }

        function initTestCase() {
            Fixture.setStoredOptions({ server: "127.0.0.1:9", appType: 2 })
            Fixture.loadMenu()
            Store.changeAppType(2)
            Store.clearTable()
            Store.setDoNotPopUp(false)
            Store.switchListGird(true)
        }

        function test_1_views() {
            const page = createTemporaryObject(orderPage, root)
            // A phone shows the menu or the cart, one at a time: the menu first.
            Store.setShowCart(root.width >= 600 && root.height >= 600)
            find("menuTile_101")
            shot("grid")
            Store.switchListGird(false)
            find("plainRow_101")
            shot("order-list")
            Store.switchListGird(true)
            page.destroy()

            const starters = createTemporaryObject(itemsModel, root, { groupId: 1 })
            const mains = createTemporaryObject(itemsModel, root, { groupId: 2 })
            const staff = createTemporaryObject(staffGrid, root, { items: mains, width: root.width, height: root.height })
            find("staffTile_201")
            shot("staff-grid")
            staff.destroy()
            const list = createTemporaryObject(listMenus, root, { items: starters, width: root.width, height: root.height })
            find("menuRow_101")
            shot("list")
            list.destroy()
        }

        function test_2_details() {
            Store.setShowCart(root.width >= 600 && root.height >= 600)
            const page = createTemporaryObject(orderPage, root)
            const tile = find("menuTile_101")
            wait(300) // the page settles (on a phone its menu area appears once laid out)
            mouseClick(tile)
            detailsPictureReady()
            shot("details-staff")
            closeAll()
            Store.changeAppType(0)
            mouseClick(find("menuTile_101"))
            detailsPictureReady()
            shot("details-kiosk")
            closeAll()
            Store.changeAppType(2)
            Store.setShowCart(true)
            page.destroy()
        }

        function test_3_modifiers() {
            const mains = createTemporaryObject(itemsModel, root, { groupId: 2 })
            const page = createTemporaryObject(pictureGrid, root, { items: mains, width: root.width, height: root.height })
            mouseClick(find("menuTile_201"))
            mouseClick(find("addToCartButton"))
            find("option_1")
            shot("modifiers-level1")
            closeAll()
            mouseClick(find("menuTile_202"))
            mouseClick(find("addToCartButton"))
            mouseClick(find("option_17"))
            mouseClick(find("option_10"))
            mouseClick(find("option_11"))
            shot("modifiers-loop")
            closeAll()
            page.destroy()
        }

        // Last: the cart view beside the menu (a phone shows it alone).
        function test_4_orderCart() {
            Store.setShowCart(true)
            const page = createTemporaryObject(orderPage, root)
            find("cartList")
            shot("order-cart")
            page.destroy()
        }
    }
}
