// A transient message at the bottom of the window, over every page, with an optional action
// ("UNDO"). It lives in the window's overlay, so it stays while the page that showed it goes.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../components"
import "../AppTheme.js" as AppTheme

Rectangle {
    id: bar
    objectName: "snackBar"
    property string text
    property string actionText
    property var action: null

    function show(message, duration, actionLabel, onAction) {
        text = message
        actionText = actionLabel
        action = onAction
        hideTimer.interval = duration
        visible = true
        hideTimer.restart()
    }
    function runAction() {
        const run = action
        action = null
        visible = false
        if (run)
            run()
    }

    visible: false
    z: 1000
    // The window's overlay can go before the bar does (a window closed while a message shows).
    anchors {
        left: parent ? parent.left : undefined
        right: parent ? parent.right : undefined
        bottom: parent ? parent.bottom : undefined
    }
    height: Math.max(48, row.implicitHeight + 16)
    color: AppTheme.snackbar
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    RowLayout {
        id: row
        anchors { fill: parent; leftMargin: 16; rightMargin: 8 }
        Label {
            objectName: "snackBarText"
            Layout.fillWidth: true
            text: bar.text
            color: AppTheme.onAccent
            wrapMode: Text.Wrap
        }
        AppButton {
            objectName: "snackBarAction"
            visible: bar.actionText !== ""
            text: bar.actionText
            flat: true
            onClicked: bar.runAction()
        }
    }
    Timer {
        id: hideTimer
        onTriggered: bar.visible = false
    }
}
