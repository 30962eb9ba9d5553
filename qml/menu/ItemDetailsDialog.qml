// The item details: name, "$" price, the picture (flown in from the tile that was tapped), the
// description on kiosks, a quantity from 1 up and "Add to Cart". Fades in over the page and closes
// on a tap outside.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tabivo.Core
import "../util"
import "../components"
import "../components/Icons.js" as Icons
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
    readonly property int quantityButtonSide: mobile ? 30 : 50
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

    MenuItemView {
        id: dish
        store: Store
        itemId: dialog.itemId === undefined ? -1 : dialog.itemId
    }

    pageComponent: Component {
        ColumnLayout {
            width: Math.min(520, dialog.parent ? dialog.parent.width - 24 : 520)
            spacing: 0
            Label {
                objectName: "detailsTitle"
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                text: dish.name
                font.pixelSize: 24
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Label {
                objectName: "detailsPrice"
                Layout.fillWidth: true
                Layout.rightMargin: 16
                text: "$" + dish.priceText
                horizontalAlignment: Text.AlignRight
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: dialog.kiosk ? 500 : 350
                Layout.margins: 12
                spacing: 0
                Item { Layout.preferredHeight: 20 }
                MenuPicture {
                    id: picture
                    objectName: "detailsPicture"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 240
                    Layout.preferredHeight: 240
                    itemId: dialog.itemId
                    opacity: flight.running ? 0 : 1
                    Component.onCompleted: flight.target = picture
                }
                Label {
                    objectName: "detailsDescription"
                    visible: dialog.kiosk
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Math.min(400, parent.width)
                    Layout.fillHeight: true
                    Layout.topMargin: 8
                    text: dish.description
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                }
                Item { Layout.fillHeight: !dialog.kiosk }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    AppToolButton {
                        objectName: "decreaseQuantity"
                        label: "decrease quantity"
                        icon.source: Icons.url("remove")
                        Layout.preferredWidth: Math.max(48, dialog.quantityButtonSide)
                        Layout.preferredHeight: Math.max(48, dialog.quantityButtonSide)
                        onClicked: {
                            if (dialog.quantity > 1) {
                                dialog.quantity -= 1
                                Util.hapticResponse()
                            }
                        }
                    }
                    TextField {
                        objectName: "quantityText"
                        readOnly: true
                        text: String(dialog.quantity)
                        horizontalAlignment: Text.AlignHCenter
                        Layout.preferredWidth: 56
                        Accessible.name: "quantity"
                    }
                    AppToolButton {
                        objectName: "increaseQuantity"
                        label: "increase quantity"
                        icon.source: Icons.url("add")
                        Layout.preferredWidth: Math.max(48, dialog.quantityButtonSide)
                        Layout.preferredHeight: Math.max(48, dialog.quantityButtonSide)
                        onClicked: {
                            dialog.quantity += 1
                            Util.hapticResponse()
                        }
                    }
                    Item { Layout.fillWidth: true }
                    AppButton {
                        objectName: "addToCartButton"
                        text: "Add to Cart"
                        highlighted: true
                        Layout.preferredWidth: dialog.mobile ? 150 : 180
                        Layout.preferredHeight: 70
                        onClicked: {
                            Util.hapticResponse()
                            MenuFlows.buttonAddToCartEvent(dialog, dialog.itemId, Number(dialog.quantity))
                                .then(() => dialog.close())
                        }
                    }
                }
            }
        }
    }

    // The picture flying from the tile into the dialog while the dialog fades in.
    HeroFlight {
        id: flight
        itemId: dialog.itemId
        from: dialog.flightFrom
    }
}
