// The line under an entry's name: by order only the elapsed time; by entry the table, the order
// id and the elapsed time in red, spread over the line.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../common"
import "../AppTheme.js" as AppTheme

Item {
    id: subtitle
    property bool byOrder
    property bool phone
    property string tableName
    property var orderId
    property date openTime
    // False while the line is out of its list's sight: its time then stands still.
    property bool shown: true
    property color textColor: AppTheme.ink
    // The time's own colour: red, unless the card itself is red.
    property color timeColor: AppTheme.danger
    readonly property int fontSize: phone ? 18 : 24

    implicitHeight: byOrder ? elapsedOnly.implicitHeight : spread.implicitHeight

    ElapsedLabel {
        id: elapsedOnly
        objectName: "subtitleElapsed"
        visible: subtitle.byOrder
        width: parent.width
        prefix: "elapsed:"
        from: subtitle.openTime
        shown: subtitle.shown
        color: subtitle.textColor
        font.pixelSize: subtitle.fontSize
        elide: Text.ElideRight
    }
    // Table and order give way (elided) before the time does; on a phone the time takes a line
    // of its own, so that it is never cut or drawn under the quantity badge.
    GridLayout {
        id: spread
        visible: !subtitle.byOrder
        width: parent.width
        columns: subtitle.phone ? 2 : 3
        rowSpacing: 0
        Label {
            objectName: "subtitleTable"
            Layout.fillWidth: true
            text: "table:" + subtitle.tableName
            color: subtitle.textColor
            font.pixelSize: subtitle.fontSize
            elide: Text.ElideRight
        }
        Label {
            objectName: "subtitleOrder"
            Layout.fillWidth: true
            text: "order:" + subtitle.orderId
            color: subtitle.textColor
            font.pixelSize: subtitle.fontSize
            elide: Text.ElideRight
        }
        ElapsedLabel {
            objectName: "subtitleTime"
            Layout.fillWidth: subtitle.phone
            Layout.columnSpan: subtitle.phone ? 2 : 1
            Layout.minimumWidth: implicitWidth
            visible: !subtitle.byOrder
            from: subtitle.openTime
            shown: subtitle.shown
            color: subtitle.timeColor
            font.pixelSize: subtitle.fontSize
        }
    }
}
