// The twelve keys of a number pad: "1" to "9", clear, "0", backspace. It edits `entry`; every
// key gives the button feedback.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tabivo.Core
import "Icons.js" as Icons
import "../AppTheme.js" as AppTheme

GridLayout {
    id: pad
    property string entry: ""
    // The button feedback on every key (the last-order keypad gives none).
    property bool feedback: true

    columns: 3
    rowSpacing: 4
    columnSpacing: 4

    function press(key) {
        if (feedback)
            Util.hapticResponse()
        if (key === "clear")
            entry = ""
        else if (key === "backspace")
            entry = entry.slice(0, -1)
        else
            entry += key
    }

    Repeater {
        model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "clear", "0", "backspace"]
        delegate: Frame {
            id: key
            required property string modelData
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 48 // a finger's target, however little room the dialog gives
            padding: 0
            // The style sets the frame's vertical padding on its own; it took 24 px of each key.
            verticalPadding: 0
            // A card of the theme: the palette's base stays white in the dark theme, under the
            // dark theme's white digits.
            background: Rectangle {
                objectName: "keyCard"
                radius: 4
                color: AppTheme.of(pad.Material.theme).keyFill
                border.color: AppTheme.of(pad.Material.theme).keyBorder
            }
            AppToolButton {
                objectName: "key_" + key.modelData
                label: key.modelData
                anchors.fill: parent
                flat: true
                text: key.modelData.length === 1 ? key.modelData : ""
                font.pixelSize: 22
                icon.source: key.modelData.length === 1 ? "" : Icons.url(key.modelData === "clear" ? "close" : "backspace")
                onClicked: pad.press(key.modelData)
            }
        }
    }
}
