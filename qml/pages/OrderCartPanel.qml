// The cart beside the menu on the order page; its messages show over the whole window.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import "../cart"
import "../order/MessageBars.js" as MessageBars
import "../menu/MenuFlows.js" as MenuFlows

CartList {
    // Side by side with the menu: leaving the cart leaves nothing.
    posMode: true
    onMessage: (text, duration, actionText, action) =>
               MessageBars.show(Overlay.overlay, text, duration, actionText, action)
    // A sent line shows its dish's details, as a tap on the menu does.
    onItemDetailsRequested: menuItemId => MenuFlows.showItemDetails(this, menuItemId, null)
}
