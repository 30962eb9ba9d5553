// One line of the cart view: leading modifier mark (it folds the modifier rows), the name and
// "qty: … each:$…", a delete mark for a cart line or a lock for a sent line, then one row per
// modifier, with a cancel mark on a cart line's rows. Void lines are red and struck through.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import "../components"
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

Column {
    id: line
    // Secondary and voided texts in shades that read on either theme's card (WCAG 4.5:1).
    readonly property color faintColour: AppTheme.of(line.Material.theme).faintText
    readonly property color voidColour: AppTheme.of(line.Material.theme).dangerText
    required property int index
    required property string title
    required property string subtitle
    required property bool sent
    required property bool isVoid
    required property string leadingIcon
    required property int cartPosition
    required property var menuItemId
    required property string description
    required property var modifiers

    property bool expanded: true

    signal tapped()
    signal deleteRequested()
    signal removeModifierRequested(int index, string name)

    objectName: "cartLine_" + index

    RowLayout {
        width: line.width
        spacing: 0
        AppToolButton {
            objectName: "lineExpand"
            label: line.expanded ? "hide modifiers" : "show modifiers"
            icon.source: Icons.url(line.leadingIcon)
            icon.width: 35
            icon.height: 35
            icon.color: line.Material.secondaryTextColor
            onClicked: line.expanded = !line.expanded
        }
        AbstractButton {
            objectName: "lineText"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(56, texts.implicitHeight + 12)
            Accessible.role: Accessible.Button
            Accessible.name: line.title
            Accessible.description: line.description
            Accessible.onPressAction: clicked()
            onClicked: line.tapped()
            contentItem: Column {
                id: texts
                spacing: 2
                Label {
                    objectName: "lineTitle"
                    width: parent.width
                    text: line.title
                    elide: Text.ElideRight
                    font.pixelSize: 16
                    font.strikeout: line.isVoid
                    color: line.isVoid ? line.voidColour : line.Material.foreground
                }
                Label {
                    objectName: "lineSubtitle"
                    width: parent.width
                    text: line.subtitle
                    elide: Text.ElideRight
                    font.pixelSize: line.isVoid ? 14 : 12
                    font.strikeout: line.isVoid
                    color: line.isVoid ? line.voidColour : line.faintColour
                }
            }
            background: Item {}
        }
        AppToolButton {
            objectName: line.sent ? "lineLock" : "lineDelete"
            label: line.sent ? "sent, cannot be changed" : "delete " + line.title
            icon.source: Icons.url(line.sent ? "lock" : "delete")
            icon.color: line.sent ? AppTheme.lineLocked : AppTheme.lineDelete
            // The lock only shows; it does nothing.
            onClicked: if (!line.sent) line.deleteRequested()
        }
    }
    Repeater {
        model: line.expanded ? line.modifiers : []
        delegate: RowLayout {
            id: modifierRow
            required property var modelData
            required property int index
            objectName: "modifierRow_" + index
            x: 56
            width: line.width - 56
            spacing: 8
            Label { text: "-"; font.bold: true }
            Column {
                Layout.fillWidth: true
                Label { text: modifierRow.modelData.name; width: parent.width; elide: Text.ElideRight }
                Label {
                    visible: modifierRow.modelData.priceText !== ""
                    text: modifierRow.modelData.priceText
                    font.pixelSize: 12
                    color: line.faintColour
                }
            }
            AppToolButton {
                objectName: "removeModifier"
                visible: !line.sent
                label: "remove " + modifierRow.modelData.name
                icon.source: Icons.url("cancel")
                onClicked: line.removeModifierRequested(modifierRow.index, modifierRow.modelData.name)
            }
        }
    }
}
