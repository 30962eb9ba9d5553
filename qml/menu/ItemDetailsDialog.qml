// The item details: name, "$" price, the picture (flown in from the tile that was tapped), the
// description on kiosks, a quantity from 1 up and "Add to Cart". Fades in over the page and closes
// on a tap outside.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Tabivo.Core
import "../util"
import "MenuFlows.js" as MenuFlows

HeroDialogRoute {
    id: dialog
    objectName: "itemDetailsDialog"
    property var itemId
    // The picture the tap came from; the dialog's picture flies out of it.
    property Item flightFrom: null
    // The shared-element tag of the picture, the same as the tile's.
    readonly property var pictureTag: itemId === undefined ? undefined : MenuRules.pictureTag(itemId)

    readonly property bool kiosk: Store.appType === Tabivo.App_type.kiosk
    readonly property bool mobile: Screens.isMobileDevice(parent ? parent.width : 0, parent ? parent.height : 0)
    property int quantity: 1

    Material.elevation: 0
    background: Rectangle {
        radius: 10
        color: dialog.Material.dialogColor
    }
    // A closed dialog waiting to be deleted (by the flow that made it) is no longer found by its
    // name.
    onClosed: objectName = ""
    onOpened: flight.start()
    // The flying copy is drawn over every popup: it lands before anything else opens.
    onAboutToHide: flight.land()

    MenuItemView {
        id: dish
        store: Store
        itemId: dialog.itemId === undefined ? -1 : dialog.itemId
    }

    width: Math.min(520, parent ? parent.width - 24 : 520)
    // The page is the dialog's own content (no Loader: on Qt 6.4 a Loader refuses the components
    // of a file whose components are bound to it); the dialog exists only while it is shown.
    contentItem: ItemDetailsContent {
        itemId: dialog.itemId
        title: dish.name
        priceText: dish.priceText
        description: dish.description
        kiosk: dialog.kiosk
        mobile: dialog.mobile
        quantity: dialog.quantity
        pictureFlying: flight.running
        onDecreaseQuantity: {
            if (dialog.quantity > 1) {
                dialog.quantity -= 1
                Util.hapticResponse()
            }
        }
        onIncreaseQuantity: {
            dialog.quantity += 1
            Util.hapticResponse()
        }
        onAddToCart: {
            Util.hapticResponse()
            flight.land() // a quick "Add to Cart" opens the modifier dialog over the picture's flight
            MenuFlows.buttonAddToCartEvent(dialog, dialog.itemId, Number(dialog.quantity))
                .then(() => dialog.close())
        }
        Component.onCompleted: flight.target = picture
    }

    // The picture flying from the tile into the dialog while the dialog fades in.
    HeroFlight {
        id: flight
        itemId: dialog.itemId
        from: dialog.flightFrom
    }
}
