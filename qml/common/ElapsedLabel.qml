// An elapsed-time text ("00:12:05") since `from`, fed by the one shared clock. Only while it is
// visible and `shown` does it hold the clock and follow it, so the clock stops when no such text
// is on screen and a label scrolled out of sight costs nothing per tick.
import QtQuick
import QtQuick.Controls
import Tabivo.Core

Label {
    id: label
    // The start of the elapsed time (a date; invalid reads as the records' default time).
    property date from
    // Written before the time, e.g. "elapsed:".
    property string prefix
    // False while the label is out of its view's sight (the view's cached delegates).
    property bool shown: true
    readonly property bool holding: time.active

    text: prefix + time.text

    ElapsedTime {
        id: time
        clock: SecondClock
        from: label.from
        active: label.visible && label.shown
    }
}
