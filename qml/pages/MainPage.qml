// The start page: builds the connection, shows its state on the power button, lets staff sign in
// with a PIN, opens the settings and leads each application type to its working screen.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Tabivo.Core
import "../components"
import "../link"
import "../components/Icons.js" as Icons
import "../components/Clip.js" as Clip
import "../AppTheme.js" as AppTheme
import "../Routes.js" as Routes

Page {
    id: page
    objectName: "MainPage"
    property string pageKey
    // Not shown (the page has no header); what a screen reader calls the page.
    title: "start page"

    Component.onCompleted: {
        StartScreen.startAfterNextFrame(page)
        Util.soundLoad()
    }

    // The application item that holds the page stack. Not cast to its type: the application's
    // engine (unlike the test runner) has no import path to the module's own QML types on Qt 6.4,
    // so the type name does not resolve there and the kitchen viewer never left this page.
    readonly property var app: StackView.view ? StackView.view.parent : null
    function navigate(name, properties) {
        return page.app && page.app.navigate ? page.app.navigate(name, properties) : null
    }

    function powerAction() {
        Util.hapticResponse()
        switch (StartScreen.powerAction()) {
        case StartScreen.OpenFixedTable:
            // The flow's questions need their dialogs from its first step on.
            if (kioskDialogs.status === Loader.Null)
                kioskDialogs.setSource(Qt.resolvedUrl("../tablemap/TableMapDialogs.qml"), { asker: kioskEntry })
            kioskEntry.navigateKioskTable()
            break
        case StartScreen.OpenKitchenView:
            Store.requestCurrentOrders()
            navigate(Routes.names.orderView)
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
    // The start page's dialogs are built the first time they are needed, not with the page: most
    // starts never open them, and building them was the largest part of the time to the first
    // frame. They are named by address, so even their types are read only then.
    Loader { id: kioskDialogs }

    function enterTablePage() {
        if (Store.isVerifiedUser)
            navigate(Routes.names.table)
        else
            messageBar.show("please log in before you start")
    }

    // Builds a dialog the first time it is asked for, then opens it.
    function openDialog(loader: Loader, url: string) {
        loader.source = url
        const dialog = loader.item as T.Popup
        dialog.open()
    }

    function showSelectAccount() {
        Store.signOut()
        Util.hapticResponse()
        openDialog(pinDialog, "../dialogs/PinDialog.qml")
    }

    function showSettings() {
        Util.hapticResponse()
        Store.getIp()
        openDialog(settingsDialog, "../dialogs/SettingsDialog.qml")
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
            readonly property color powerColor: Store.isConnected ? AppTheme.connected : AppTheme.powerOff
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
            icon.color: Store.isVerifiedUser ? AppTheme.connected : page.palette.buttonText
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

    // The connection's health; the power button's colour says only whether it is up.
    LinkIndicator {
        objectName: "startConnectionButton"
        anchors { right: parent.right; top: parent.top; margins: 8 }
        icon.width: 28
        icon.height: 28
        connectedColor: AppTheme.connected
        offlineColor: AppTheme.dangerDeep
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

    Loader { id: pinDialog }
    Loader { id: settingsDialog }
    MessageBar { id: messageBar }
}
