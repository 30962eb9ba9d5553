// The kiosk's notices above the items: the terms before the first order, then server messages and
// last-order notices until "Ok"; a gap otherwise.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tabivo.Core
import "../components"
import "../AppTheme.js" as AppTheme

Item {
    id: area
    objectName: "messageArea"
    property bool kiosk: false
    readonly property bool showTerms: kiosk && Store.bTableClosed && Store.showWarning
    readonly property bool showMessage: !showTerms && kiosk && Store.newMessage
    implicitHeight: showTerms || showMessage ? notice.implicitHeight + 16 : 20

    Rectangle {
        id: notice
        objectName: area.showTerms ? "termsNotice" : "messageNotice"
        visible: area.showTerms || area.showMessage
        anchors { fill: parent; margins: 8 }
        implicitHeight: column.implicitHeight + 24
        radius: 8
        color: AppTheme.messageArea
        // The notice is light in both themes: its texts and button take the light theme's colours.
        Material.theme: Material.Light
        Accessible.role: Accessible.AlertMessage
        Accessible.name: title.text
        ColumnLayout {
            id: column
            anchors { fill: parent; margins: 12 }
            spacing: 8
            Label {
                id: title
                objectName: "noticeTitle"
                text: area.showTerms ? "Terms & Conditions" : Store.msg_title
                font.bold: true
                font.pixelSize: 20
            }
            Label {
                objectName: "noticeText"
                Layout.fillWidth: true
                text: area.showTerms ? "The person ordering any alcohol products must not be under the age of 18 years. Photo ID will need to be sighted and recorded by a member of our Team."
                                     : Store.msg_message
                wrapMode: Text.Wrap
            }
            AppButton {
                id: agree
                objectName: area.showTerms ? "agreeTerms" : "messageOk"
                Layout.alignment: Qt.AlignRight
                // The agreement is longer than a phone is wide: it wraps inside the notice.
                Layout.maximumWidth: column.width
                readonly property string shownText: area.showTerms ? "I have read and agree to the Terms & Conditions" : "Ok"
                // A button reads "&" as the mark of a keyboard shortcut; doubled it shows as written.
                text: shownText.replace("&", "&&")
                Accessible.name: shownText
                highlighted: true
                contentItem: Label {
                    text: agree.shownText
                    font: agree.font
                    color: AppTheme.onAccent
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: area.showTerms ? Store.setTableClosed(false) : Store.closeMessage()
            }
        }
    }
}
