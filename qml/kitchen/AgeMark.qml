// The age band of a ticket or an entry as a small label: an icon and a word on the band's colour,
// so the band reads without the colour (a tick "on time", an alarm "getting late", a warning
// "late"). `compact` keeps the icon only, for narrow rows; the icon alone still tells the band.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Tabivo.Core
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

Rectangle {
    id: mark
    // AgeBand.OnTime, AgeBand.GettingLate or AgeBand.Late.
    property int band: AgeBand.OnTime
    property string text: "on time"
    property bool compact: false
    property int fontSize: 16

    // Light text on green and red, dark text on amber: 4.5:1 or better on each.
    readonly property color fill: band === AgeBand.Late ? AppTheme.dangerDeep : (band === AgeBand.GettingLate ? AppTheme.warning : AppTheme.success)
    readonly property color ink: band === AgeBand.GettingLate ? AppTheme.inkOnLight : AppTheme.onAccent

    objectName: "ageMark"
    implicitWidth: row.implicitWidth + 12
    implicitHeight: Math.max(28, row.implicitHeight + 6)
    radius: height / 2
    color: fill
    // The band is part of its tile's or row's own description.
    Accessible.ignored: true

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 4
        IconImage {
            objectName: "ageIcon"
            source: Icons.url(mark.band === AgeBand.Late ? "warning" : (mark.band === AgeBand.GettingLate ? "alarm" : "done"))
            color: mark.ink
            sourceSize { width: 18; height: 18 }
        }
        Label {
            objectName: "ageText"
            visible: !mark.compact
            text: mark.text
            color: mark.ink
            font.pixelSize: mark.fontSize
            font.bold: true
        }
    }
}
