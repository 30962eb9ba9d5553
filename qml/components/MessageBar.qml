// A transient message at the bottom of a page, shown for 3 seconds.
import QtQuick
import QtQuick.Controls

Rectangle {
    id: bar
    objectName: "messageBar"
    property alias text: label.text
    property int duration: 3000

    function show(message) {
        label.text = message
        visible = true
        hideTimer.restart()
    }

    visible: false
    z: 100
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 48
    color: "#323232"

    Label {
        id: label
        objectName: "messageBarText"
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignRight
        color: "white"
        elide: Text.ElideLeft
    }
    Timer {
        id: hideTimer
        interval: bar.duration
        onTriggered: bar.visible = false
    }
}
