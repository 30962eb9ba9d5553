// The "/itemDetail" route. No screen opens it (a dish's details open as a dialog over the menu);
// whoever reaches it anyway gets a title bar with a way back and a line saying where the details
// are, never a dead end.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../components"
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

Page {
    id: page
    objectName: "ItemDetailsPage"
    property string pageKey
    title: "item details"

    function back() {
        const view = page.StackView.view
        if (view && view.depth > 1)
            view.pop()
    }
    focus: true
    Keys.onEscapePressed: back()
    Keys.onBackPressed: back()

    header: ToolBar {
        // The bar's white title and icon need a dark bar in either theme.
        background: Rectangle { color: AppTheme.appBar }
        RowLayout {
            anchors.fill: parent
            AppToolButton {
                objectName: "backButton"
                label: "back"
                icon.source: Icons.url("arrow_back")
                icon.color: AppTheme.onAccent
                visible: page.StackView.view && page.StackView.view.depth > 1
                onClicked: page.back()
            }
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 12
                text: page.title
                color: AppTheme.onAccent
                font.pixelSize: 20
                elide: Text.ElideRight
            }
        }
    }
    Label {
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "Tap a dish on the menu to see its details."
    }
}
