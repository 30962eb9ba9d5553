// The cart view on its own: lines, total, badge, the send button up to the send, delete with
// "UNDO", sent lines, the line edit and note dialogs. The store is checked after each step.
import QtQuick
import QtTest
import Tabivo
import Tabivo.Core
import Tabivo.Test
import "finders.js" as Finders
import "CartTestSupport.js" as Support

Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: cartComponent
        CartList {
            anchors.fill: parent
            property var messages: []
            property int steps: 0
            property var detailsFor: null
            onMessage: (text, duration, actionText, action) => messages.push({ text: text, duration: duration,
                                                                               actionText: actionText, action: action })
            onStepBack: steps += 1
            onItemDetailsRequested: id => detailsFor = id
        }
    }

    TestCase {
        name: "Cart"
        when: windowShown

        property var cart

        function initTestCase() {
            Fixture.setStoredOptions({ server: "127.0.0.1:9", appType: 2, kioskTable: 7, hide_total_price: false,
                                       useDelivery: false })
            Fixture.loadRestaurant()
            Support.loadMenu(Fixture)
        }
        function init() {
            Support.pushTables(Fixture, { status: 1 }, { status: 1 })
            Store.chooseKioskTable(7)
            Store.selectKioskTable()
            Store.clearTable()
            CartActions.endLineEdit() // no modifiers picked elsewhere ride along
            Store.setHideTotalPrice(false)
            Store.setUseDelivery(false)
            cart = createTemporaryObject(cartComponent, root)
        }
        function cleanupTestCase() {
            root.width = 1280
            root.height = 800
        }
        // A test that failed half-way leaves no dialog open over the next one.
        function cleanup() {
            for (const name of ["noteDialog", "lineEditDialog", "deliveryQuestion", "companyDialog"]) {
                const popup = Finders.find(cart, name)
                if (popup && popup.visible)
                    popup.close()
            }
            wait(300)
        }
        function child(name, from) {
            const found = Finders.find(from || cart, name)
            verify(found, "no " + name)
            return found
        }
        function cartItems() {
            const model = Store.newOrderEntriesModel
            const list = []
            for (let i = 0; i < model.count; ++i)
                list.push(model.get(i).mMenuItemName + " x" + model.get(i).mQuantity)
            return list
        }
        function lineAt(row) {
            const lines = child("cartLines")
            tryVerify(() => lines.itemAtIndex(row) !== null, 3000, "no line " + row)
            return lines.itemAtIndex(row)
        }
        function lastMessage() {
            return cart.messages.length ? cart.messages[cart.messages.length - 1].text : ""
        }

        function test_totalAndBadge_data() {
            return [
                { tag: "total shown", hide: false },
                { tag: "total hidden, the badge still counts", hide: true },
            ]
        }
        function test_totalAndBadge(data) {
            Store.setHideTotalPrice(data.hide)
            verify(Store.addItemToCart(101, 2))
            verify(Store.addItemToCart(601, 3))
            compare(cartItems(), ["Garlic Flatbread x2", "Cola x3"])
            compare(Store.getNewOrderCount, 5)
            tryCompare(child("sendBadgeText"), "text", "5")
            compare(child("cartTotal").visible, !data.hide)
            compare(child("cartTotal").text, "Total: $28.5")
            compare(child("sendCaption").text, "Order Confirm")
            compare(child("sendButton").Accessible.name, "Send order, 5 items")
        }

        function test_counterLockSendsNothingAndDeliveryStillAsks() {
            Support.pushTables(Fixture, { status: 1, exclusiveLock: 1 }, { status: 1 })
            Store.setUseDelivery(true)
            verify(Store.addItemToCart(101, 1))
            mouseClick(child("sendButton"))
            tryVerify(() => lastMessage() === "Please wait until finish order from counter")
            compare(cartItems(), ["Garlic Flatbread x1"])
            compare(Store.orderMutex, false)
            const question = child("deliveryQuestion")
            tryCompare(question, "opened", true)
            mouseClick(child("deliveryNo", question))
            tryCompare(question, "visible", false)
            // "No": one step back, and one more off POS mode.
            tryCompare(cart, "steps", 2)
        }

        function test_emptyCartGoesStraightToTheDeliveryCheckout() {
            mouseClick(child("sendButton"))
            tryCompare(cart, "steps", 1)
            compare(cart.messages.length, 0)
            compare(cartItems(), [])
        }

        function test_deleteAndUndoRestoresThePosition() {
            for (const id of [101, 102, 103])
                verify(Store.addItemToCart(id, 1))
            const lines = child("cartLines")
            tryCompare(lines, "count", 3)
            mouseClick(child("lineDelete", lineAt(1)))
            compare(cartItems(), ["Garlic Flatbread x1", "Tomato Bruschetta x1"])
            compare(cart.steps, 1)
            const bar = cart.messages[0]
            compare(bar.text, "Deleted Crispy Calamari")
            compare(bar.duration, 2000)
            compare(bar.actionText, "UNDO")
            bar.action()
            compare(cartItems(), ["Garlic Flatbread x1", "Crispy Calamari x1", "Tomato Bruschetta x1"])
        }

        function test_sentLineShowsALockAndOpensItemDetails() {
            Fixture.pushFixture("currentOrder", "cart/current_order.json")
            verify(Store.addItemToCart(101, 1))
            const lines = child("cartLines")
            tryCompare(lines, "count", 4)
            const sent = lineAt(0)
            verify(Finders.find(sent, "lineLock"))
            verify(!Finders.find(sent, "lineDelete"))
            const text = child("lineText", sent)
            verify(text.Accessible.description.indexOf(", sent") > 0, text.Accessible.description)
            verify(child("lineText", lineAt(3)).Accessible.description.indexOf("not sent") > 0)
            // A void sent line is red and struck through.
            const voidTitle = child("lineTitle", lineAt(1))
            verify(voidTitle.font.strikeout)
            mouseClick(text)
            compare(cart.detailsFor, 103)
            verify(!Finders.find(root, "lineEditDialog") || !Finders.find(root, "lineEditDialog").visible)
        }

        function openLineEdit(row) {
            mouseClick(child("lineText", lineAt(row)))
            const dialog = child("lineEditDialog")
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function test_modifierThenPlusChangesTheRebuiltLine() {
            verify(Store.addItemToCart(201, 1))
            const dialog = openLineEdit(0)
            mouseClick(child("modifier_Fries", dialog))
            compare(Store.newOrderEntriesModel.get(0).mMod1Name, "Fries")
            mouseClick(child("quantityPlus", dialog))
            compare(child("quantityText", dialog).text, "2")
            compare(cartItems(), ["Sirloin Steak x2"])
            compare(Store.newOrderEntriesModel.get(0).mMod1Name, "Fries")
            mouseClick(child("quantityMinus", dialog))
            mouseClick(child("quantityMinus", dialog)) // not below 1
            compare(cartItems(), ["Sirloin Steak x1"])
            mouseClick(child("lineEditOk", dialog))
            tryCompare(dialog, "visible", false)
        }

        function test_prefixFilterAndAll() {
            verify(Store.addItemToCart(201, 1))
            const dialog = openLineEdit(0)
            const grid = child("modifierGrid", dialog)
            compare(grid.count, 22)
            const extra = child("prefix_Extra", dialog)
            verify(extra.width > 0 && extra.height === 50, extra.width + "x" + extra.height)
            extra.clicked()
            compare(Store.selected_modifierPrefix, "Extra")
            tryCompare(grid, "count", 2) // Extra hot and Extra cheese
            child("prefix_All", dialog).clicked()
            tryCompare(grid, "count", 22)
            dialog.close()
        }

        // Phone or tablet by the window, not by the cart (narrow in a drawer on a tablet too): on a
        // tablet 450x600 with four columns, on a phone two columns inside the screen. The prefix
        // tabs stand beside the grid, inside the dialog, at either size.
        function test_lineEditDialogFitsItsWindow_data() {
            return [
                { tag: "tablet, cart in a drawer", width: 1280, height: 800, cart: 420, size: [450, 600], columns: 4 },
                { tag: "phone", width: 390, height: 844, cart: 390, size: null, columns: 2 },
            ]
        }
        function test_lineEditDialogFitsItsWindow(data) {
            root.width = data.width
            root.height = data.height
            cart.anchors.fill = undefined
            cart.width = data.cart
            cart.height = data.height
            verify(Store.addItemToCart(201, 1))
            const dialog = openLineEdit(0)
            if (data.size) {
                compare([dialog.width, dialog.height], data.size)
            } else {
                const box = dialog.contentItem.mapToItem(null, 0, 0, dialog.contentItem.width, dialog.contentItem.height)
                verify(dialog.x >= 0 && dialog.x + dialog.width <= data.width, "dialog " + dialog.x + "+" + dialog.width)
                verify(box.x >= 0 && box.x + box.width <= data.width)
            }
            compare(child("modifierGrid", dialog).columns, data.columns)
            const tab = child("prefix_Extra", dialog)
            waitForRendering(tab)
            const place = tab.mapToItem(dialog.contentItem, 0, 0, tab.width, tab.height)
            verify(tab.visible && place.width > 40 && place.x >= 0 && place.y >= 0
                   && place.y + place.height <= dialog.contentItem.height,
                   "prefix tab at " + place.x + "," + place.y + " " + place.width + "x" + place.height)
            const grid = child("modifierGrid", dialog)
            verify(grid.mapToItem(dialog.contentItem, 0, 0).x >= place.x + place.width, "grid beside the tabs")
            dialog.close()
            tryCompare(dialog, "visible", false)
            root.width = 1280
            root.height = 800
        }

        // The company dialog can be left without a checkout; its cards are finger-sized and their
        // names whole.
        function test_companyDialogCancelSendsNothing() {
            Store.setUseDelivery(true)
            const tag = Store.currentOrderMaster ? Store.currentOrderMaster.mTableTag : undefined
            mouseClick(child("sendButton"))
            const question = child("deliveryQuestion")
            tryCompare(question, "opened", true)
            mouseClick(child("deliveryYes", question))
            const companies = child("companyDialog")
            tryCompare(companies, "opened", true)
            for (const name of ["Uber Eats", "HungryPanda", "Other"]) {
                const card = child("company_" + name, companies)
                tryVerify(() => card.width > 0)
                verify(card.width >= 48 && card.height >= 48, name + " " + card.width + "x" + card.height)
                verify(card.contentItem.font.pixelSize >= 14, name + " at " + card.contentItem.font.pixelSize + " px")
                verify(card.contentItem.contentWidth <= card.contentItem.width + 0.5
                       && card.contentItem.contentHeight <= card.contentItem.height + 0.5, name + " cut")
            }
            mouseClick(child("companyCancel", companies))
            tryCompare(companies, "visible", false)
            tryCompare(question, "visible", false)
            compare(Store.currentOrderMaster ? Store.currentOrderMaster.mTableTag : undefined, tag)
            compare(cart.messages.length, 0)
        }

        function test_notePriceAndRemovingTheNoteRow() {
            verify(Store.addItemToCart(201, 1))
            const dialog = openLineEdit(0)
            mouseClick(child("modifier_Fries", dialog))
            mouseClick(child("addNote", dialog))
            const note = child("noteDialog")
            tryCompare(note, "opened", true)
            verify(child("priceField", note).visible) // staff device
            child("noteField", note).text = "no salt at all"
            child("priceField", note).text = "1.5"
            mouseClick(child("noteOk", note))
            tryCompare(note, "visible", false)
            mouseClick(child("modifier_Rocket", dialog))
            const line = Store.newOrderEntriesModel.get(0)
            compare([line.mMod1Name, line.mMod2Name, line.mMod3Name], ["Fries", "no salt at all", "Rocket"])
            compare(line.mMod2ID, -1)
            compare(line.mMod2Cost, 1.5)
            mouseClick(child("lineEditOk", dialog))
            tryCompare(dialog, "visible", false)
            // The cancel mark of the note row (row 1), confirmed.
            mouseClick(child("removeModifier", child("modifierRow_1", lineAt(0))))
            const box = findChild(cart, "messageBox")
            verify(box, "no question")
            tryCompare(box, "opened", true)
            compare(box.message, "Remove no salt at all?")
            mouseClick(child("messageBoxButton_Ok", box))
            tryVerify(() => Store.newOrderEntriesModel.get(0).mMod2Name === "Rocket")
            compare(Store.newOrderEntriesModel.get(0).mMod1Name, "Fries")
            verify(!Store.newOrderEntriesModel.get(0).mMod3Name)
        }

        function test_noteLongerThan50IsCutAndNoNumberCostsNothing() {
            verify(Store.addItemToCart(201, 1))
            const dialog = openLineEdit(0)
            mouseClick(child("addNote", dialog))
            const note = child("noteDialog")
            tryCompare(note, "opened", true)
            child("noteField", note).text = "x".repeat(60)
            compare(child("noteField", note).text.length, 50)
            child("priceField", note).text = "abc"
            mouseClick(child("noteOk", note))
            tryCompare(note, "visible", false)
            const line = Store.newOrderEntriesModel.get(0)
            compare(line.mMod1Name.length, 50)
            verify(line.mMod1Cost === undefined || line.mMod1Cost === null, String(line.mMod1Cost))
            // Opened again, the note dialog shows what was typed.
            mouseClick(child("addNote", dialog))
            tryCompare(note, "opened", true)
            compare(child("priceField", note).text, "abc")
            mouseClick(child("noteCancel", note))
            dialog.close()
        }
    }
}
