// "Please select Delivery Company": one card per company, light green while the order's tag
// names it. A tap writes the company into the tag; "OK" checks the order out to the chosen
// company and closes, and does nothing while none has been chosen.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"

FlatDialog {
    id: dialog
    objectName: "companyDialog"
    property string chosen: ""
    readonly property string tag: Store.currentOrderMaster ? (Store.currentOrderMaster.mTableTag || "") : ""
    readonly property var companyNames: ["Uber Eats", "Menulog", "Deliveroo", "EASI", "DoorDash", "HungryPanda", "Other"]

    function choose(name) {
        Store.setDeliveryTag(name)
        chosen = name
        console.log("tap")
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
    width: 390
    onAboutToShow: chosen = ""

    contentItem: GridLayout {
        // Three a row: the longest names stay whole on a phone.
        columns: 3
        implicitWidth: 350
        implicitHeight: 350
        columnSpacing: 4
        rowSpacing: 4
        Repeater {
            model: dialog.companyNames
            delegate: ItemDelegate {
                id: company
                required property string modelData
                readonly property bool named: dialog.tag.indexOf(modelData) >= 0
                objectName: "company_" + modelData
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 84
                contentItem: Label {
                    text: company.modelData
                    wrapMode: Text.WordWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: "black"
                }
                background: Rectangle { radius: 4; color: company.named ? "#C5E1A5" : "#E0E0E0" }
                Accessible.name: modelData
                Accessible.description: named ? "chosen" : ""
                Accessible.onPressAction: clicked()
                onClicked: dialog.choose(modelData)
            }
        }
    }
    footer: RowLayout {
        Item { Layout.fillWidth: true }
        AppButton { objectName: "companyOk"; text: "OK"; flat: true; onClicked: dialog.confirm() }
    }
}
