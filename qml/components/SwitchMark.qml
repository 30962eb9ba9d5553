// The on/off mark of a switch: a track and a round handle. The style's own handle is lifted by a
// shadow effect that the software renderer (used where there is no GPU, and offscreen) cannot
// draw, so the handle would vanish; this one is flat, with a border to stand out on white.
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtQuick.Controls.Material
import "../AppTheme.js" as AppTheme

Item {
    id: mark
    property T.AbstractButton control
    // Where the handle sits, 0 (off) to 1 (on); bound to the switch's visualPosition so it
    // follows a drag.
    property real position: on ? 1 : 0
    readonly property bool on: control && control.checked
    readonly property color onColour: control ? control.Material.accent : AppTheme.switchOnFallback

    implicitWidth: 40
    implicitHeight: 32
    // At the end of the row, with or without a title (a printer may have no name).
    x: !control ? 0 : control.mirrored ? control.leftPadding : control.width - width - control.rightPadding
    y: control ? control.topPadding + (control.availableHeight - height) / 2 : 0
    opacity: control && control.enabled ? 1 : 0.5

    Rectangle {
        width: parent.width
        height: 14
        radius: height / 2
        y: (parent.height - height) / 2
        color: mark.on ? Qt.rgba(mark.onColour.r, mark.onColour.g, mark.onColour.b, 0.5) : AppTheme.unmarked
    }
    Rectangle {
        objectName: "switchHandle"
        width: 20
        height: 20
        radius: width / 2
        y: (parent.height - height) / 2
        x: mark.control ? Math.max(0, Math.min(parent.width - width, mark.position * (parent.width - width))) : 0
        color: mark.on ? mark.onColour : AppTheme.switchThumbOff
        border.width: 1
        border.color: mark.on ? mark.onColour : AppTheme.muted
        Behavior on x { NumberAnimation { duration: 150 } }
    }
}
