// One row of an entry list: the entry card (leading mark or picture, state mark and name, the
// subtitle of the layout, the quantity badge) and one line per modifier. A tap serves a waiting
// entry or makes a served one wait again; an entry without modifiers can also be swiped away to
// do the same. Inside a tile (`nested`) neither does anything. With `showAge` (the by-entry
// layout) a waiting row shows its age band by its opening time and the shift's limits.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.impl
import QtQuick.Layouts
import Tabivo.Core
import "../common"
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

SwipeDelegate {
    id: row
    required property int index
    required property var entryId
    required property var orderId
    required property var menuItemId
    required property string name
    required property bool served
    required property bool seen
    required property bool voided
    required property int quantity
    required property string tableName
    required property date openTime
    required property var modifiers
    required property bool hasModifiers
    property bool nested: false
    property bool phone: false
    // False while the row is out of its list's sight: its time then stands still.
    property bool shown: true
    property bool showAge: false
    readonly property bool ageShown: showAge && !served && !voided
    readonly property int ageBand: age.band

    readonly property color cardColor: voided ? AppTheme.dangerDeep : AppTheme.of(row.Material.theme).entryCard
    readonly property color textColor: voided ? AppTheme.onAccent : Material.foreground
    readonly property string stateText: voided ? "canceled" : (served ? "served" : (seen ? "seen" : "new"))

    objectName: "entryRow_" + entryId
    width: ListView.view ? ListView.view.width : implicitWidth
    padding: 8
    // Nested in a tile the row takes no touch: a tap anywhere on the tile opens its order.
    enabled: !nested
    swipe.enabled: !nested && !hasModifiers
    onClicked: Store.popOrderDetails(nested, entryId)
    swipe.onCompleted: {
        Store.popOrderDetails(nested, entryId)
        swipe.close()
    }

    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.description: stateText + (ageShown ? ", " + age.text : "") + ", quantity " + quantity + ", table " + tableName + ", order " + orderId
                            + (modifiers.length > 0 ? ", " + modifiers.join(", ") : "")
    Accessible.onPressAction: clicked()

    // Changes only when the band does, not every second.
    AgeBand {
        id: age
        clock: SecondClock
        from: row.openTime
        active: row.ageShown && row.visible && row.shown
        lateMinutes: ShiftOptions.kitchenLateMinutes
        overdueMinutes: ShiftOptions.kitchenOverdueMinutes
    }

    background: Rectangle {
        radius: 4
        color: row.cardColor
    }
    swipe.right: Rectangle {
        width: row.width
        height: row.height
        color: AppTheme.success
        Label {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: row.served ? "wait" : "served"
            color: AppTheme.onAccent
            font.bold: true
        }
    }

    contentItem: ColumnLayout {
        spacing: 2
        RowLayout {
            spacing: 8
            OrderViewLeading {
                menuItemId: row.menuItemId
                voided: row.voided
                served: row.served
                seen: row.seen
                textColor: row.textColor
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                RowLayout {
                    Layout.fillWidth: true
                    StateMark {
                        objectName: "stateMark"
                        served: row.served
                        seen: row.seen
                        textColor: row.textColor
                        newColor: row.voided ? AppTheme.onAccent : AppTheme.danger
                    }
                    Label {
                        objectName: "entryName"
                        Layout.fillWidth: true
                        text: row.name
                        elide: Text.ElideRight
                        color: row.textColor
                        font.pixelSize: row.phone ? 17 : 23
                        font.bold: !row.served
                        font.strikeout: row.served
                    }
                    AgeMark {
                        visible: row.ageShown
                        band: age.band
                        text: age.text
                        compact: row.phone
                        fontSize: 14
                    }
                }
                EntrySubtitle {
                    Layout.fillWidth: true
                    byOrder: Store.kitchenview_isShowByOrder
                    phone: row.phone
                    tableName: row.tableName
                    orderId: row.orderId
                    openTime: row.openTime
                    shown: row.shown
                    textColor: row.textColor
                    // Red dark enough on the light grey card, light enough on the dark one (4.5:1).
                    timeColor: row.voided ? AppTheme.onAccent : AppTheme.of(row.Material.theme).dangerText
                }
            }
            Rectangle {
                objectName: "quantityBadge"
                implicitWidth: 40
                implicitHeight: 40
                radius: 20
                color: row.served || (row.voided && !row.hasModifiers) ? AppTheme.muted : AppTheme.danger // dark enough for the white figure
                Label {
                    anchors.centerIn: parent
                    text: row.quantity
                    color: AppTheme.onAccent
                    font.bold: true
                }
            }
        }
        Repeater {
            model: row.modifiers
            delegate: RowLayout {
                id: modifierRow
                required property string modelData
                Layout.leftMargin: 64
                spacing: 6
                IconImage {
                    source: Icons.url("description")
                    sourceSize { width: 16; height: 16 }
                    color: row.textColor
                }
                Label {
                    text: modifierRow.modelData
                    color: row.textColor
                    font.pixelSize: 14
                    font.bold: !row.served
                    font.strikeout: row.served
                }
            }
        }
    }
}
