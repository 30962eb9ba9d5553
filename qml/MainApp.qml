// The application: home page, the route table and the orientation rule.
import QtQuick
import QtQuick.Controls
import Tabivo.Core
import "components"
import "Routes.js" as Routes

Item {
    id: app
    objectName: "mainApp"

    readonly property bool mobile: Screens.isMobileDevice(width, height)
    onMobileChanged: AppShell.setPortraitLocked(mobile)
    Component.onCompleted: AppShell.setPortraitLocked(mobile)

    property int pageKeySeed: 0

    // Builds a new page object for the route each time; pages that need to reach their frame
    // get a fresh key.
    function navigate(name, properties) {
        const routes = Routes.getRoute()
        const url = routes[name]
        if (url === undefined) {
            console.warn("unknown route " + name)
            return null
        }
        const props = Object.assign({ pageKey: name + "#" + (++pageKeySeed) }, properties || {})
        return stack.push(Qt.resolvedUrl(url), props)
    }
    function back() {
        if (stack.depth > 1)
            stack.pop()
    }
    function replaceWith(name, properties) {
        stack.clear()
        return navigate(name, properties)
    }

    StackView {
        id: stack
        objectName: "pageStack"
        anchors.fill: parent
        // A text, not Qt.resolvedUrl(): StackView takes its first page from a text or an object
        // only, and silently stays empty when given a url value.
        initialItem: "pages/MainPage.qml"
    }

    // A request a person made could not go out: told over whichever page is open.
    MessageBar {
        id: notSentBar
        objectName: "notSentBar"
    }
    Connections {
        target: Store
        function onRequestNotSent(message) { notSentBar.show(message) }
        // Whether a send without an answer reached the POS server, wherever the person is now.
        function onSendCheckReport(message) { notSentBar.show(message) }
        function onCartRestored(message) { notSentBar.show(message) }
    }
}
