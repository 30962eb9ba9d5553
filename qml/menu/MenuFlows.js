// The add-to-cart flow that every menu view starts: the item details dialog, the decision whether
// the item needs its required modifiers, and the required-modifier dialog. The dialogs open over
// the whole window (a tile may be rebuilt while its dialog is open) and are destroyed by the flow
// once closed; the flows return promises that settle when their dialog has closed.
.pragma library
.import Tabivo.Core 1.0 as Core

const detailsComponent = Qt.createComponent("qrc:/qt/qml/Tabivo/menu/ItemDetailsDialog.qml")
const modifiersComponent = Qt.createComponent("qrc:/qt/qml/Tabivo/menu/ModifierDialog.qml")

// The item just under the window's own root: the whole view, whose style (light or dark) the
// dialogs take on.
function windowRoot(item) {
    let top = item
    while (top.parent && top.parent.parent)
        top = top.parent
    return top
}

function whenClosed(dialog) {
    return new Promise(function (resolve) { dialog.closed.connect(function () { resolve() }) })
}

// The flows own the dialogs they make: each goes once closed.
function destroyWhenClosed(dialog) {
    dialog.closed.connect(function () { dialog.destroy() })
    return dialog
}

// Feedback, then the item details of an item in stock; `fromPicture` is where its picture flies
// from (or null).
function showItemDetails(context, itemId, fromPicture) {
    Core.Util.hapticResponse()
    if (Core.MenuCart.isOutOfStock(itemId))
        return null
    const dialog = detailsComponent.createObject(windowRoot(context), { itemId: itemId, flightFrom: fromPicture })
    if (!dialog) {
        console.warn(detailsComponent.errorString())
        return null
    }
    destroyWhenClosed(dialog).open()
    return dialog
}

// `qty` of the item into the cart: through the required-modifier dialog when it has required
// modifiers, else at once.
function buttonAddToCartEvent(context, itemId, qty) {
    if (Core.MenuCart.needsModifiers(itemId))
        return showModifiers(context, itemId, qty)
    Core.MenuCart.addDirect(itemId, qty)
    return Promise.resolve()
}

function showModifiers(context, itemId, qty) {
    const dialog = modifiersComponent.createObject(windowRoot(context), { itemId: itemId, quantity: qty })
    if (!dialog) {
        console.warn(modifiersComponent.errorString())
        return Promise.resolve()
    }
    const closed = whenClosed(dialog)
    destroyWhenClosed(dialog).open()
    return closed
}
