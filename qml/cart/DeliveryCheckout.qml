// The delivery checkout after every press of the send button: with delivery in use, the question
// "Delivery checkout?" and, on "Yes", the company named by the order's tag or the company dialog;
// then the steps back from the cart.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../AppTheme.js" as AppTheme

Item {
    id: checkout
    property bool posMode: false
    signal stepBack()

    function checkDelivery() {
        if (!Store.useDelivery) {
            stepBack()
            return
        }
        question.open()
    }

    // Runs `then` once the checkout call has been handed over, or once the company dialog closed.
    function getCompanyAndSend(then) {
        const company = Store.deliveryCompany()
        if (company !== "") {
            Store.qml_deliverySending(company).then(() => then())
            return
        }
        companies.afterClose = then
        companies.open()
    }

    FlatDialog {
        id: question
        objectName: "deliveryQuestion"
        title: "Delivery checkout?"
        modal: true
        closePolicy: Popup.NoAutoClose
        anchors.centerIn: Overlay.overlay
        width: 300
        onClosed: {
            checkout.stepBack()
            if (!checkout.posMode)
                checkout.stepBack()
        }
        contentItem: RowLayout {
            spacing: 16
            Repeater {
                // Each answer says what it does; the words are only shown.
                model: [{ text: "Yes", send: true }, { text: "No", send: false }]
                delegate: ItemDelegate {
                    required property var modelData
                    objectName: "delivery" + modelData.text
                    Layout.preferredWidth: 100
                    Layout.preferredHeight: 70
                    text: modelData.text
                    font.capitalization: Font.MixedCase
                    // A light key in either theme: its text stays dark on it.
                    Material.foreground: AppTheme.inkOnLight
                    background: Rectangle { radius: 4; color: AppTheme.lightKey; border.color: AppTheme.divider }
                    Accessible.name: modelData.text
                    Accessible.onPressAction: clicked()
                    onClicked: {
                        if (modelData.send)
                            checkout.getCompanyAndSend(() => question.close())
                        else
                            question.close()
                    }
                }
            }
        }
    }

    CompanyDialog {
        id: companies
        property var afterClose: null
        onClosed: {
            const then = afterClose
            afterClose = null
            if (then)
                then()
        }
    }
}
