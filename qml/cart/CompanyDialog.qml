// "Please select Delivery Company": one card per company, light green while the order's tag
// names it. A tap writes the company into the tag; "OK" checks the order out to the chosen
// company and closes, and does nothing while none has been chosen; "Cancel" closes and sends
// nothing.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../AppTheme.js" as AppTheme

FlatDialog {
    id: dialog
    objectName: "companyDialog"
    property string chosen: ""
    readonly property string tag: Store.currentOrderMaster ? (Store.currentOrderMaster.mTableTag || "") : ""
    readonly property var companyNames: ["Uber Eats", "Menulog", "Deliveroo", "EASI", "DoorDash", "HungryPanda", "Other"]

    function choose(name) {
        Store.setDeliveryTag(name)
        chosen = name
    }
    function confirm() {
        if (chosen === "")
            return
        Store.qml_deliverySending(chosen).then(() => dialog.close())
    }

    title: "Please select Delivery Company"
    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    // Sized by the window, not by the cart it is declared in, which is narrow on every device.
    parent: Overlay.overlay
    width: Math.min(460, parent ? parent.width - 16 : 460)
    onAboutToShow: chosen = ""

    contentItem: Grid {
        id: cards
        // Each card a finger wide and tall with its whole name: three a row where they fit, two on
        // a phone.
        columns: dialog.availableWidth >= 400 ? 3 : 2
        spacing: 4
        readonly property real cardWidth: Math.max(48, (dialog.availableWidth - (columns - 1) * spacing) / columns)
        Repeater {
            model: dialog.companyNames
            delegate: ItemDelegate {
                id: company
                required property string modelData
                readonly property bool named: dialog.tag.indexOf(modelData) >= 0
                objectName: "company_" + modelData
                width: cards.cardWidth
                height: 64
                padding: 4
                contentItem: Label {
                    text: company.modelData
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    font.pixelSize: 16
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: AppTheme.ink
                }
                background: Rectangle { radius: 4; color: company.named ? AppTheme.companyNamed : AppTheme.pillFill }
                Accessible.name: modelData
                Accessible.description: named ? "chosen" : ""
                Accessible.onPressAction: clicked()
                onClicked: dialog.choose(modelData)
            }
        }
    }
    footer: RowLayout {
        Item { Layout.fillWidth: true }
        AppButton { objectName: "companyCancel"; text: "Cancel"; flat: true; onClicked: dialog.close() }
        AppButton { objectName: "companyOk"; text: "OK"; flat: true; onClicked: dialog.confirm() }
    }
}
