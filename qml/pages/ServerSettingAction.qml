// Server and device settings: the server address (typed in full, or as the last part of a
// local-network address), the display and ordering options, and the application type with a
// kiosk's fixed table. Every change takes effect in the store at once.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../dialogs"
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

Page {
    id: page
    objectName: "ServerSettingAction"
    property string pageKey
    title: "settings"

    readonly property bool phone: Screens.isMobileDevice(width, height)
    // While true the address field can be edited.
    property bool editing: false
    Component.onCompleted: Util.showAddressInUse()
    // The field's text when editing began: confirming it unchanged changes nothing.
    property string textBeforeEdit

    function pressEdit() {
        if (editing && addressField.text !== textBeforeEdit)
            Util.confirmServerAddress(addressField.text)
        else if (!editing)
            textBeforeEdit = addressField.text
        editing = !editing
    }

    function chooseAppType(type) {
        Store.changeAppType(type)
        Store.setAppType()
    }

    function pressFixedTable() {
        if (Store.kioskTable < 0)
            tablePicker.open()
        else
            Store.resetFixedTable()
    }

    ListView {
        id: list
        anchors.fill: parent
        clip: true
        ScrollBar.vertical: ScrollBar {}
        model: ObjectModel {
            RowLayout {
                width: list.width
                height: 48
                Label { Layout.leftMargin: 15; text: "Device IP :" }
                Label { objectName: "deviceIp"; text: Store.ip }
                Item { Layout.fillWidth: true }
            }
            RowLayout {
                width: list.width
                height: 56
                spacing: 0
                Item { Layout.preferredWidth: 15 }
                Label { visible: !Store.publicServer; text: "Server IP :"; Layout.rightMargin: 4 }
                Label { objectName: "subnetLabel"; visible: !Store.publicServer; text: Store.subnetIp + "." }
                TextField {
                    id: addressField
                    objectName: "addressField"
                    Layout.leftMargin: 8
                    Layout.preferredWidth: Store.publicServer ? 250 : 70
                    maximumLength: Store.publicServer ? 60 : 6
                    inputMethodHints: Store.publicServer ? Qt.ImhUrlCharactersOnly : Qt.ImhDigitsOnly
                    placeholderText: "Enter IP"
                    Accessible.name: "server address"
                    enabled: page.editing
                    // Filled from the store whenever the form changes; typing goes to the store.
                    text: Store.publicServer ? Store.serverIp
                                             : (Store.serverIpEnd === undefined ? "" : String(Store.serverIpEnd))
                    onTextEdited: Store.typeServerAddress(text)
                }
                AppToolButton {
                    objectName: "editAddress"
                    label: page.editing ? "save server address" : "edit server address"
                    icon.source: Icons.url(page.editing ? "check" : "edit")
                    icon.width: 24
                    icon.height: 24
                    onClicked: page.pressEdit()
                }
                AppToolButton {
                    objectName: "connectionIcon"
                    label: Store.isConnected ? "connected" : "not connected"
                    enabled: false
                    icon.source: Icons.url(Store.isConnected ? "wifi" : "wifi_off")
                    icon.color: Store.isConnected ? AppTheme.connected : AppTheme.dangerDeep
                }
                // The address form: a row whose title stands before its mark (a plain switch drew
                // its title across the mark put at its end). Beside the field on a tablet; on a
                // phone, where it ran off the screen, on a row of its own below.
                OptionSwitch {
                    objectName: page.phone ? "" : "publicServer"
                    visible: !page.phone
                    // Room for the whole title before the mark: the row would give it only its
                    // implicit width, which leaves the mark out.
                    Layout.preferredWidth: leftPadding + contentItem.implicitWidth + spacing
                                           + indicator.width + rightPadding
                    text: "full address"
                    label: "full server address"
                    checked: Store.publicServer
                    onToggled: Store.setPublicServer(checked)
                }
                Item { Layout.fillWidth: true }
            }
            OptionSwitch {
                objectName: page.phone ? "publicServer" : ""
                visible: page.phone
                height: visible ? implicitHeight : 0
                text: "full address"
                label: "full server address"
                checked: Store.publicServer
                onToggled: Store.setPublicServer(checked)
            }
            OptionSwitch { objectName: "hideTotalPrice"; text: "hide total price on kiosk"; checked: Store.hideTotalPrice; onToggled: Store.setHideTotalPrice(checked) }
            OptionSwitch { objectName: "useTakeAway"; text: "use takeaway order"; checked: Store.useTakeAway; onToggled: Store.setUseTakeAway(checked) }
            OptionSwitch { objectName: "useOtherLanguage"; text: "use other language for staffs"; checked: Store.languageType !== Tabivo.LanguageType.defaultName; onToggled: Store.setUseOtherLanguage(checked) }
            OptionSwitch { objectName: "showAllmenuGroup"; text: "show all menu group"; checked: Store.showAllmenuGroup; onToggled: Store.setShowAllmenuGroup(checked) }
            OptionSwitch { objectName: "showImageStaff"; text: "show menu image on staff order"; checked: Store.showImageStaff; onToggled: Store.setShowImageStaff(checked) }
            OptionSwitch { objectName: "showWarning"; text: "show alcohol warning"; checked: Store.showWarning; onToggled: Store.setShowWarning(checked) }
            OptionSwitch { objectName: "doNotPopUp"; text: "do not popup menu details for staff"; checked: Store.doNotPopUpMenuDetails; onToggled: Store.setDoNotPopUp(checked) }
            OptionSwitch { objectName: "useDelivery"; text: "use delivery checkout for staff"; checked: Store.useDelivery; onToggled: Store.setUseDelivery(checked) }
            AppTypeSection {
                width: list.width
                onTypeChosen: type => page.chooseAppType(type)
                onFixedTablePressed: page.pressFixedTable()
            }
            KioskIdleSetting { width: list.width }
            TableQuietSetting { width: list.width }
            Item { width: list.width; height: 50 }
        }
    }

    TablePickerDialog { id: tablePicker }
}
