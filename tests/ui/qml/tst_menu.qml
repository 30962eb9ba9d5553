// The menu views, the item details and the required-modifier dialog against the fixture menu.
// Every case checks the cart through the store, not only what the screen shows.
import QtQuick
import QtQuick.Controls
import QtTest
import "finders.js" as Finders
import Tabivo
import Tabivo.Core
import Tabivo.Test

Item {
    id: root
    width: 1280
    height: 800

    Component { id: orderPage; OrderPage { anchors.fill: parent } }
    Component { id: sizedOrderPage; OrderPage {} }
    Component { id: itemsModel; MenuItemsModel { store: Store } }
    Component { id: gridMenus; GridMenus { anchors.fill: parent } }
    Component { id: staffGrid; GridStaffMenus { anchors.fill: parent } }
    Component { id: listMenus; ListMenus { anchors.fill: parent } }

    TestCase {
        name: "Menu"
        when: windowShown

        function initTestCase() {
            Fixture.setStoredOptions({ server: "127.0.0.1:9", appType: 2 })
            // Before any menu group is chosen the order page shows only the progress indicator
            // (an earlier test file of this process may already have chosen one).
            const page = createTemporaryObject(orderPage, root)
            if (Store.selectMenuGroupId === undefined) {
                verify(child(page, "menuProgress").visible)
                compare(Finders.find(page, "gridMenus"), null)
                compare(Finders.find(page, "plainMenuList"), null)
            }
            // The menu's arrival chooses the first group.
            Fixture.loadMenu()
            compare(Store.selectMenuGroupId, 1)
            child(page, "gridMenus")
            compare(Finders.find(page, "menuProgress"), null)
            page.destroy()
        }

        function init() {
            Fixture.reset()
            Store.changeAppType(2)
            Store.clearTable()
            Store.setUseOtherLanguage(false)
            Store.setDoNotPopUp(false)
            Store.switchListGird(true)
        }

        function cleanup() {
            // A dialog left open by a failed case must not catch the next case's taps.
            for (const name of ["itemDetailsDialog", "modifierDialog"]) {
                const open = findChild(root.parent, name)
                if (open)
                    open.close()
            }
            wait(0)
        }

        // The cart as "name xquantity [modifiers]" lines, read from the store.
        function cart() {
            const lines = []
            const model = Store.newOrderEntriesModel
            for (let i = 0; i < model.count; ++i) {
                const line = model.get(i)
                const modifiers = []
                for (let slot = 1; slot <= 20; ++slot) {
                    const name = line["mMod" + slot + "Name"]
                    if (name)
                        modifiers.push(name)
                }
                lines.push(line.mMenuItemName + " x" + line.mQuantity + " [" + modifiers.join(", ") + "]")
            }
            return lines
        }

        function view(component, group) {
            const model = createTemporaryObject(itemsModel, root, { groupId: group })
            const made = createTemporaryObject(component, root, { items: model })
            waitForRendering(made)
            return made
        }

        function child(parent, name) {
            let found = null
            tryVerify(() => (found = Finders.find(parent, name)) !== null, 3000, "no " + name)
            return found
        }

        function openDialog(name) {
            let dialog = null
            // Dialogs open over the whole window, beside this test's root.
            tryVerify(() => (dialog = findChild(root.parent, name)) !== null && dialog.opened, 3000, "no open " + name)
            return dialog
        }

        function closedDialog(name) {
            tryVerify(() => { const d = findChild(root.parent, name); return d === null || !d.visible }, 3000,
                      name + " still open")
        }

        function test_outOfStockTiles_data() {
            return [
                { tag: "with picture: mark over it", id: 102, mark: true, pictureWidth: 120 },
                // The placeholder (400 x 300) decoded to cover the 120 box is wider than a dish's picture.
                { tag: "without picture: placeholder, no mark", id: 103, mark: false, pictureWidth: 160 },
            ]
        }
        function test_outOfStockTiles(data) {
            const grid = view(gridMenus, 1)
            const tile = child(grid, "menuTile_" + data.id)
            compare(child(tile, "tileName").font.strikeout, true)
            compare(child(tile, "outOfStockMark").visible, data.mark)
            compare(child(tile, "outOfStockMark").text, "Out of stock")
            const picture = child(child(tile, "tilePicture"), "picture")
            tryCompare(picture, "status", Image.Ready)
            compare(picture.implicitWidth, data.pictureWidth)
            compare(tile.Accessible.description, "out of stock")
            // Nothing opens for an out-of-stock dish; the tap still gives feedback.
            const clicks = Fixture.hapticCount()
            mouseClick(tile)
            wait(100)
            compare(findChild(root.parent, "itemDetailsDialog"), null)
            compare(Fixture.hapticCount(), clicks + 1)
            compare(cart(), [])
        }

        // The second name column is empty for the salad: every view shows its name.
        function test_emptyNameColumnShowsTheName() {
            Store.setUseOtherLanguage(true)
            const grid = view(gridMenus, 1)
            compare(child(child(grid, "menuTile_102"), "tileName").text, "Beetroot Salad")
            compare(child(child(grid, "menuTile_101"), "tileName").text, "Pan de ajo")
            const list = view(listMenus, 1)
            compare(child(child(list, "menuRow_102"), "rowTitle").text, "Beetroot Salad")
            compare(child(child(list, "menuRow_101"), "rowSubtitle").text, "Pan caliente con mantequilla de ajo")
            const staff = view(staffGrid, 1)
            compare(child(child(staff, "staffTile_102"), "staffName").text, "Beetroot Salad")
            // The other views lie over the grid: press the tile itself.
            child(grid, "menuTile_104").clicked()
            compare(child(openDialog("itemDetailsDialog"), "detailsTitle").text, "Staff Meal")
            findChild(root.parent, "itemDetailsDialog").close()
            closedDialog("itemDetailsDialog")
            // The order page's plain list always shows the default name.
            Store.switchListGird(false)
            const page = createTemporaryObject(orderPage, root)
            compare(child(child(page, "plainRow_101"), "plainName").text, "Garlic Flatbread")
        }

        function test_staffGridTap_data() {
            return [
                { tag: "straight into the cart, even out of stock", direct: true, cart: ["Beetroot Salad x1 []"], clicks: 1 },
                { tag: "item details refused: feedback only", direct: false, cart: [], clicks: 2 },
            ]
        }
        function test_staffGridTap(data) {
            Store.setDoNotPopUp(data.direct)
            const staff = view(staffGrid, 1)
            const clicks = Fixture.hapticCount()
            mouseClick(child(staff, "staffTile_102"))
            wait(100)
            compare(cart(), data.cart)
            compare(findChild(root.parent, "itemDetailsDialog"), null)
            compare(Fixture.hapticCount(), clicks + data.clicks)
        }

        function test_staffTileContent() {
            const tile = child(view(staffGrid, 2), "staffTile_201")
            compare(child(tile, "staffSubName").text, "250 g")
            compare(child(tile, "staffPrice").text, "$32.0")
            compare(child(tile, "staffName").color, Qt.color("#FFFFFFFF"))
            compare(tile.background.color, Qt.color("#FF37474F"))
            compare(tile.Accessible.name, "Sirloin Steak, 32.0")
        }

        function test_tileRatiosAtShortestSide650() {
            const grid = view(gridMenus, 1)
            grid.windowWidth = 1000
            grid.windowHeight = 650
            compare(grid.columns, 4)
            fuzzyCompare(grid.cellWidth / grid.cellHeight, 0.9, 0.001)
            const staff = view(staffGrid, 1)
            staff.windowWidth = 1000
            staff.windowHeight = 650
            fuzzyCompare(staff.cellWidth / staff.cellHeight, 1.5, 0.001)
        }

        function test_plainListAddsOne() {
            Store.switchListGird(false)
            const page = createTemporaryObject(orderPage, root)
            mouseClick(child(page, "plainRow_101"))
            compare(cart(), ["Garlic Flatbread x1 []"])
            // Out of stock is no obstacle on this list.
            mouseClick(child(page, "plainRow_102"))
            compare(cart(), ["Garlic Flatbread x1 []", "Beetroot Salad x1 []"])
            // A dish with required options goes through the dialog first (the mains, shown here
            // without the group tab, whose store action comes with the order screen).
            child(page, "menuArea").item.model.groupId = 2
            mouseClick(child(page, "plainRow_201"))
            const dialog = openDialog("modifierDialog")
            mouseClick(child(dialog, "option_2"))
            mouseClick(child(dialog, "option_4"))
            closedDialog("modifierDialog")
            compare(cart()[2], "Sirloin Steak x1 [Medium, Fries]")
            child(page, "menuArea").item.model.groupId = Qt.binding(() => Store.selectMenuGroupId)
        }

        function test_orderPageSwitches() {
            const page = createTemporaryObject(orderPage, root)
            child(page, "gridMenus")
            compare(child(page, "layoutSwitch").Accessible.name, "show as list")
            mouseClick(child(page, "layoutSwitch"))
            compare(Store.isShowGrid, false)
            child(page, "plainMenuList")
            compare(Finders.find(page, "gridMenus"), null)
            compare(child(page, "layoutSwitch").Accessible.name, "show as grid")
            compare(child(page, "cartPanel").visible, true)
            verify(child(page, "cartPanel").width > 0)
            compare(child(page, "cartSwitch").Accessible.name, "hide cart")
            compare(child(page, "connectionButton").Accessible.name, "not connected, reload the table's orders")
            compare(child(page, "menuGroup_1").Accessible.description, "selected")
            compare(child(page, "menuGroup_2").Accessible.name, "Mains")
        }

        // Beside the menu on a tablet the cart has room for its lines; a phone has room for one of
        // them at a time, so there the cart takes the row while it is shown.
        function test_cartPanelWidth_data() {
            return [
                { tag: "tablet", width: 1280, height: 800, cart: 427, menu: 853 },
                { tag: "small tablet", width: 800, height: 1280, cart: 360, menu: 440 },
                { tag: "phone", width: 390, height: 844, cart: 390, menu: 0 }
            ]
        }
        function test_cartPanelWidth(data) {
            Store.setShowCart(true)
            const page = createTemporaryObject(sizedOrderPage, root, { width: data.width, height: data.height })
            const panel = child(page, "cartPanel")
            tryCompare(panel, "width", data.cart)
            compare(panel.visible, true)
            compare(child(page, "menuArea").width, data.menu)
            compare(child(page, "menuArea").item !== null, data.menu > 0)
            Store.setShowCart(false)
            compare(panel.visible, false)
            compare(child(page, "menuArea").width, data.width)
            verify(child(page, "menuArea").item !== null)
            Store.setShowCart(true)
        }

        // Opens the item details of a dish of the picture grid.
        function details(group, id) {
            const grid = view(gridMenus, group)
            mouseClick(child(grid, "menuTile_" + id))
            return openDialog("itemDetailsDialog")
        }

        function test_quantityAndAdd() {
            let dialog = details(1, 101)
            const quantity = child(dialog, "quantityText")
            compare(quantity.text, "1")
            compare(child(dialog, "decreaseQuantity").Accessible.name, "decrease quantity")
            compare(child(dialog, "increaseQuantity").Accessible.name, "increase quantity")
            mouseClick(child(dialog, "decreaseQuantity"))
            compare(quantity.text, "1")
            mouseClick(child(dialog, "increaseQuantity"))
            mouseClick(child(dialog, "increaseQuantity"))
            compare(quantity.text, "3")
            compare(child(dialog, "detailsPrice").text, "$7.5")
            mouseClick(child(dialog, "addToCartButton"))
            closedDialog("itemDetailsDialog")
            compare(cart(), ["Garlic Flatbread x3 []"])
            // A fresh opening starts at 1 again; 3 more go onto the equal line.
            dialog = details(1, 101)
            compare(child(dialog, "quantityText").text, "1")
            mouseClick(child(dialog, "increaseQuantity"))
            mouseClick(child(dialog, "increaseQuantity"))
            mouseClick(child(dialog, "addToCartButton"))
            closedDialog("itemDetailsDialog")
            compare(cart(), ["Garlic Flatbread x6 []"])
        }

        function test_descriptionOnKiosksOnly() {
            let dialog = details(1, 101)
            compare(child(dialog, "detailsDescription").visible, false)
            dialog.close()
            closedDialog("itemDetailsDialog")
            Store.changeAppType(0)
            dialog = details(1, 101)
            compare(child(dialog, "detailsDescription").visible, true)
            compare(child(dialog, "detailsDescription").text, "Warm flatbread with garlic butter")
        }

        // Each row: the option taps (0 is "Confirm"), the cart after, whether the dialogs closed.
        function test_modifierLevels_data() {
            return [
                { tag: "levels 1 and 2: one tap each adds both and closes", item: 201, group: 2,
                  taps: [2, 4], cart: ["Sirloin Steak x2 [Medium, Fries]"], closed: true },
                { tag: "loop level toggles; Confirm adds all picked", item: 202, group: 2,
                  taps: [17, 10, 11, 12, 11, 0], cart: ["Build Your Own x2 [Gluten-free base, Extra cheese, Olives]"], closed: true },
                { tag: "Confirm with nothing adds without modifiers", item: 201, group: 2,
                  taps: [0], cart: ["Sirloin Steak x2 []"], closed: true },
            ]
        }
        function test_modifierLevels(data) {
            const dialog = details(data.group, data.item)
            mouseClick(child(dialog, "increaseQuantity"))
            mouseClick(child(dialog, "addToCartButton"))
            const modifiers = openDialog("modifierDialog")
            compare(modifiers.title, "Please select options")
            for (const tap of data.taps) {
                mouseClick(child(modifiers, tap === 0 ? "confirmButton" : "option_" + tap))
                wait(20)
            }
            closedDialog("modifierDialog")
            closedDialog("itemDetailsDialog")
            compare(cart(), data.cart)
        }

        // "Add to Cart" pressed while the dish's picture still flies in: the picture lands first,
        // and nothing is drawn over the modifier dialog that opens.
        function flyerShown() {
            const flyer = Finders.find(root.Overlay.overlay, "heroFlyer")
            return flyer !== null && flyer.visible
        }
        function test_quickAddToCartLandsThePictureFirst() {
            const dialog = details(2, 201)
            verify(flyerShown(), "the picture flies in")
            mouseClick(child(dialog, "addToCartButton"))
            verify(!flyerShown(), "the picture still flies")
            const modifiers = openDialog("modifierDialog")
            verify(!flyerShown())
            // Ended as a guest would, so that no flow is left waiting for the dialog.
            mouseClick(child(modifiers, "confirmButton"))
            closedDialog("modifierDialog")
            closedDialog("itemDetailsDialog")
        }

        function test_loopLevelChipsAndUnpick() {
            const dialog = details(2, 202)
            mouseClick(child(dialog, "addToCartButton"))
            const modifiers = openDialog("modifierDialog")
            const first = child(modifiers, "option_21")
            compare(first.Accessible.name, "Classic base ($0.0) ")
            compare(first.Accessible.description, "not selected")
            mouseClick(first)
            // Level 2, a loop level: picks stay, chips show them in order.
            mouseClick(child(modifiers, "option_10"))
            mouseClick(child(modifiers, "option_12"))
            compare(child(modifiers, "option_10").Accessible.description, "selected")
            compare(child(modifiers, "chip_0").text, "Classic base")
            compare(child(modifiers, "chip_2").text, "Olives")
            // Unpicking at level 2 goes back to level 1.
            mouseClick(child(modifiers, "option_12"))
            child(modifiers, "option_21")
            compare(Finders.find(modifiers, "option_10"), null)
            compare(Store.selected_ModifiersModel.count, 2)
            // A tap outside closes without adding; the item details close as after an addition.
            mouseClick(root, 3, 3)
            closedDialog("modifierDialog")
            closedDialog("itemDetailsDialog")
            compare(cart(), [])
        }

        function test_accessibleNames() {
            const grid = view(gridMenus, 1)
            compare(child(grid, "menuTile_101").Accessible.name, "Garlic Flatbread, 7.5")
            compare(child(grid, "menuTile_101").Accessible.role, Accessible.Button)
            compare(child(grid, "menuTile_101").Accessible.description, "")
            const list = view(listMenus, 1)
            compare(child(list, "menuRow_102").Accessible.name, "Beetroot Salad, 11.0")
            compare(child(list, "menuRow_102").Accessible.description, "out of stock")
            // A row has no placeholder: a dish without picture shows none.
            compare(child(child(list, "menuRow_103"), "rowPicture").visible, false)
            compare(child(child(list, "menuRow_101"), "rowPicture").visible, true)
        }
    }
}
