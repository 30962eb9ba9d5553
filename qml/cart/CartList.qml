// The cart view: the lines the POS server holds, then the cart, the total and the send button.
// Edits go through the line edit dialog; a send ends with the delivery checkout. The screen that
// holds the view shows its messages and takes its steps back (closing the drawer that holds it,
// or leaving the page).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../components/Icons.js" as Icons
import "../dialogs/MessageBoxes.js" as MessageBoxes
import "../AppTheme.js" as AppTheme

Item {
    id: cart
    objectName: "cartList"
    // Side by side with the menu: leaving the cart does nothing and the list keeps its place.
    property bool posMode: false
    readonly property alias sending: sendButton.busy

    // A message bar: its text, how long it shows, and an optional action.
    signal message(string text, int duration, string actionText, var action)
    // One step back: the top dialog or the cart's drawer closes, or the screen is left.
    signal stepBack()
    // A sent line was tapped: its menu item's details.
    signal itemDetailsRequested(var menuItemId)

    function leaveCart() {
        if (!posMode && !Store.useDelivery)
            stepBack()
    }

    function pressSend() {
        CartActions.qml_pressSend().then(proceed => {
            if (proceed)
                delivery.checkDelivery()
        })
    }

    function deleteLine(position) {
        Util.hapticResponse()
        CartActions.deleteLine(position)
        if (!posMode)
            stepBack()
    }

    function removeModifier(position, index, name) {
        MessageBoxes.messageBoxOkCancelShow(cart, "Remove " + name + "?").then(ok => {
            if (ok)
                CartActions.removeModifierAt(position, index)
        })
    }

    function tapLine(line) {
        if (line.sent)
            itemDetailsRequested(line.menuItemId)
        else if (CartActions.openLineEdit(line.cartPosition))
            lineEdit.openFor(line.cartPosition)
    }

    Connections {
        target: CartActions
        function onMessage(text) { cart.message(text, 3000, "", null) }
        function onAlert() { Util.alertFeedback() }
        function onLeaveCart() { cart.leaveCart() }
        function onStepBack() { cart.stepBack() }
        function onDeleted(name, ticket) {
            cart.message("Deleted " + name, 2000, "UNDO", () => CartActions.undoDelete(ticket))
        }
    }

    CartRowsModel { id: rows }

    Pane { anchors.fill: parent; padding: 0 }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: list
            objectName: "cartLines"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: rows
            delegate: CartLine {
                id: lineItem
                width: list.width
                onTapped: cart.tapLine(lineItem)
                onDeleteRequested: cart.deleteLine(lineItem.cartPosition)
                onRemoveModifierRequested: (index, name) => cart.removeModifier(lineItem.cartPosition, index, name)
            }
            // After each drawing the newest line shows (not beside the menu, where the waiter scrolls).
            onCountChanged: if (!cart.posMode) scrollTimer.restart()
            Timer {
                id: scrollTimer
                interval: 10
                onTriggered: list.positionViewAtEnd()
            }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: AppTheme.hairline }
        Label {
            objectName: "cartTotal"
            visible: !Store.hideTotalPrice
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 20
            text: "Total: $" + CartFormat.priceText(Store.totalAmount)
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: AppTheme.hairline }
        SendButton {
            id: sendButton
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            onClicked: cart.pressSend()
        }
    }

    LineEditDialog {
        id: lineEdit
        // The note and price stay as typed until the line edit dialog closes.
        onAboutToShow: {
            noteDialog.noteText = ""
            noteDialog.priceText = "0.00"
        }
        onNoteRequested: noteDialog.open()
    }
    NoteDialog {
        id: noteDialog
        onEdited: (note, price) => { noteText = note; priceText = price }
    }
    DeliveryCheckout {
        id: delivery
        posMode: cart.posMode
        onStepBack: cart.stepBack()
    }
}
