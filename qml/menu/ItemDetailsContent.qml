// The item details' page: name, "$" price, the picture, the description on kiosks, the quantity
// box and "Add to Cart". What the buttons do is the dialog's (ItemDetailsDialog).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../components"
import "../components/Icons.js" as Icons

ColumnLayout {
    id: content
    required property var itemId
    required property string title
    required property string priceText
    required property string description
    required property bool kiosk
    required property bool mobile
    required property int quantity
    // Hidden while the flying copy of the picture is on its way.
    required property bool pictureFlying
    readonly property alias picture: picture

    signal decreaseQuantity()
    signal increaseQuantity()
    signal addToCart()

    readonly property int quantityButtonSide: mobile ? 30 : 50
    spacing: 0
    Label {
        objectName: "detailsTitle"
        Layout.fillWidth: true
        Layout.topMargin: 16
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        text: content.title
        font.pixelSize: 24
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    Label {
        objectName: "detailsPrice"
        Layout.fillWidth: true
        Layout.rightMargin: 16
        text: "$" + content.priceText
        horizontalAlignment: Text.AlignRight
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: content.kiosk ? 500 : 350
        Layout.margins: 12
        spacing: 0
        Item { Layout.preferredHeight: 20 }
        MenuPicture {
            id: picture
            objectName: "detailsPicture"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 240
            Layout.preferredHeight: 240
            itemId: content.itemId
            opacity: content.pictureFlying ? 0 : 1
        }
        Label {
            objectName: "detailsDescription"
            visible: content.kiosk
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(400, parent.width)
            Layout.fillHeight: true
            Layout.topMargin: 8
            text: content.description
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
        }
        Item { Layout.fillHeight: !content.kiosk }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            AppToolButton {
                objectName: "decreaseQuantity"
                label: "decrease quantity"
                icon.source: Icons.url("remove")
                Layout.preferredWidth: Math.max(48, content.quantityButtonSide)
                Layout.preferredHeight: Math.max(48, content.quantityButtonSide)
                onClicked: content.decreaseQuantity()
            }
            TextField {
                objectName: "quantityText"
                readOnly: true
                text: String(content.quantity)
                horizontalAlignment: Text.AlignHCenter
                Layout.preferredWidth: 56
                Accessible.name: "quantity"
            }
            AppToolButton {
                objectName: "increaseQuantity"
                label: "increase quantity"
                icon.source: Icons.url("add")
                Layout.preferredWidth: Math.max(48, content.quantityButtonSide)
                Layout.preferredHeight: Math.max(48, content.quantityButtonSide)
                onClicked: content.increaseQuantity()
            }
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "addToCartButton"
                text: "Add to Cart"
                highlighted: true
                Layout.preferredWidth: content.mobile ? 150 : 180
                Layout.preferredHeight: 70
                onClicked: content.addToCart()
            }
        }
    }
}
