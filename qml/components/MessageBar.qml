// A transient message at the bottom of a page, shown for 3 seconds.
import QtQuick
import QtQuick.Controls
import "Clip.js" as Clip
import "../AppTheme.js" as AppTheme

Rectangle {
    id: bar
    objectName: "messageBar"
    property alias text: label.text
    property int duration: 3000

    function show(message) {
        // The end of a long message is what tells the most (it is elided at its start).
        label.text = message && message.length > Clip.lineLimit ? message.slice(-Clip.lineLimit) : message
        visible = true
        hideTimer.restart()
    }

    visible: false
    z: 100
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    // Two lines on a phone rather than a message cut short.
    height: Math.max(48, label.implicitHeight + 16)
    color: AppTheme.snackbar

    Label {
        id: label
        objectName: "messageBarText"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 16; rightMargin: 16 }
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignRight
        color: AppTheme.onAccent
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }
    Timer {
        id: hideTimer
        interval: bar.duration
        onTriggered: bar.visible = false
    }
}
