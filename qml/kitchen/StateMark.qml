// The state mark of a kitchen entry: a done mark once served, a timer once the kitchen has seen
// it, else a red "new" mark.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

IconImage {
    property bool served
    property bool seen
    property color textColor: AppTheme.ink
    // The red of a new entry; white where the card itself is red.
    property color newColor: AppTheme.danger

    readonly property string state_: served ? "served" : (seen ? "seen" : "new")
    source: Icons.url(served ? "check" : (seen ? "timer" : "new_mark"))
    color: state_ === "new" ? newColor : textColor
    sourceSize { width: 24; height: 24 }
    Accessible.ignored: true
}
