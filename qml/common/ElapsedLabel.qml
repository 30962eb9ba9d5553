// An elapsed-time text ("00:12:05") since `from`, fed by the one shared clock. It holds the clock
// only while it is visible, so the clock stops when no such text is on screen.
import QtQuick
import QtQuick.Controls
import Tabivo.Core

Label {
    id: label
    // The start of the elapsed time (a date; invalid reads as the records' default time).
    property date from
    // Written before the time, e.g. "elapsed:".
    property string prefix
    property bool holding: false

    text: prefix + SecondClock.elapsedSince(from, SecondClock.now)

    function hold(wanted) {
        if (wanted === holding)
            return
        holding = wanted
        if (wanted)
            SecondClock.acquire()
        else
            SecondClock.release()
    }
    onVisibleChanged: hold(visible)
    Component.onCompleted: hold(visible)
    Component.onDestruction: hold(false)
}
