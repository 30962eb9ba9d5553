// A side drawer's content with a named close button at its top right: a screen reader, which
// presses controls by name, has neither Escape nor a tap outside the drawer. The content starts
// under the button, or behind it where the content's own top leaves room (`overContent`).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import "../components"
import "../components/Icons.js" as Icons

Pane {
    id: frame
    // The drawer's accessible name and its close button's.
    property string name
    property string closeLabel
    property bool overContent: false
    property color closeColor: frame.Material.foreground
    default property alias content: body.data
    signal closeRequested()

    padding: 0
    Accessible.role: Accessible.Pane
    Accessible.name: frame.name

    // First in the accessibility tree, drawn above the content.
    AppToolButton {
        objectName: "closeDrawer"
        z: 1
        anchors { top: parent.top; right: parent.right }
        width: 48
        height: 48
        label: frame.closeLabel
        icon.source: Icons.url("close")
        icon.color: frame.closeColor
        onClicked: frame.closeRequested()
    }
    Item {
        id: body
        anchors { fill: parent; topMargin: frame.overContent ? 0 : 48 }
    }
}
