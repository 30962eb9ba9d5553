// The start page: builds the connection, shows its state on the power button, lets staff sign in
// with a PIN, opens the settings and leads each application type to its working screen.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tabivo.Core
import Tabivo
import "../components"
import "../dialogs"
import "../tablemap"
import "../components/Icons.js" as Icons
import "../components/Clip.js" as Clip

Page {
    id: page
    objectName: "MainPage"
    property string pageKey
    // Not shown (the page has no header); what a screen reader calls the page.
    title: "start page"
    // The application frame that holds the page stack and opens pages by route. Not typed: the
    // frame holds this page, and its type is not known here at run time ("MainApp is not defined").
    readonly property var app: StackView.view ? StackView.view.parent : null

    Component.onCompleted: {
        Store.mainStart()
        Util.soundLoad()
    }

    function navigate(name, properties) {
        return page.app ? page.app.navigate(name, properties) : null
    }

    function powerAction() {
        Util.hapticResponse()
        switch (StartScreen.powerAction()) {
        case StartScreen.OpenFixedTable:
            kioskEntry.navigateKioskTable()
            break
        case StartScreen.OpenKitchenView:
            Store.requestCurrentOrders()
            navigate("/orderView")
            break
        case StartScreen.EnterTablePage:
            enterTablePage()
            break
        default:
            messageBar.show("Please set app type in settings")
        }
    }

    // A kiosk with a fixed table enters it as the table map would, order and all.
    TableEntryFlow {
        id: kioskEntry
        store: Store
        services: Util
        onNavigateRequested: route => page.navigate(route)
    }
    TableMapDialogs { asker: kioskEntry }

    function enterTablePage() {
        if (Store.isVerifiedUser)
            navigate("/table")
        else
            messageBar.show("please log in before you start")
    }

    function showSelectAccount() {
        Store.signOut()
        Util.hapticResponse()
        pinDialog.start()
    }

    function showSettings() {
        Util.hapticResponse()
        Store.getIp()
        settingsDialog.open()
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 0

        AppToolButton {
            id: powerButton
            objectName: "powerButton"
            label: Store.isConnected ? "start, connected" : "start, not connected"
            Layout.alignment: Qt.AlignHCenter
            icon.source: Icons.url("power")
            icon.width: 60
            icon.height: 60
            // Green while connected, dark grey while not.
            readonly property color powerColor: Store.isConnected ? "green" : "#616161"
            icon.color: powerColor
            onClicked: page.powerAction()
        }
        Item { Layout.preferredHeight: 20 }
        AppToolButton {
            objectName: "accountButton"
            label: Store.isVerifiedUser ? "signed in, change staff" : "sign in"
            Layout.alignment: Qt.AlignHCenter
            visible: StartScreen.showAccountButton
            icon.source: Icons.url(Store.isVerifiedUser ? "verified_user" : "account_box")
            icon.width: 24
            icon.height: 24
            icon.color: Store.isVerifiedUser ? "green" : page.palette.buttonText
            onClicked: page.showSelectAccount()
        }
        Label {
            objectName: "userName"
            Layout.alignment: Qt.AlignHCenter
            visible: Store.isVerifiedUser
            text: Store.isVerifiedUser ? Clip.line(Store.userName) : ""
            elide: Text.ElideRight
            Layout.maximumWidth: page.width - 32
        }
    }

    Label {
        objectName: "statusLine"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
        text: Clip.line(StartScreen.statusLine)
        elide: Text.ElideRight
    }

    FloatingButton {
        objectName: "settingsButton"
        label: "settings"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 16; bottomMargin: 36 }
        icon.source: Icons.url("settings")
        onClicked: page.showSettings()
    }

    PinDialog { id: pinDialog }
    SettingsDialog { id: settingsDialog }
    MessageBar { id: messageBar }
}
