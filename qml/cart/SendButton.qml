// The cart's send button: a check mark and "Order Confirm", or a speaker-phone mark and
// "Sending Order..." while a send runs ("Checking Order..." while the POS server is asked whether
// a send without an answer reached it, "Check Order" when that is unknown), and a red badge with
// the number of items in the cart. It can always be pressed.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Controls.impl
import Tabivo.Core
import "../components/Icons.js" as Icons
import "../AppTheme.js" as AppTheme

AbstractButton {
    id: button
    objectName: "sendButton"
    // Values of the store's sendCheckState.
    readonly property int checkUnknown: 2
    readonly property bool busy: Store.orderMutex
    readonly property bool checking: Store.orderInDoubt && Store.sendCheckState !== checkUnknown
    readonly property int count: Store.getNewOrderCount
    readonly property string caption: busy ? "Sending Order..."
                                           : checking ? "Checking Order..."
                                                      : Store.orderInDoubt ? "Check Order" : "Order Confirm"

    Accessible.role: Accessible.Button
    Accessible.name: (busy ? "Sending order, " : checking ? "Checking order, " : Store.orderInDoubt ? "Check order, " : "Send order, ")
                     + count + (count === 1 ? " item" : " items")
    Accessible.onPressAction: clicked()

    // The dark theme's accent is a light pink under which the white caption cannot be read: the
    // button keeps a deep pink there.
    readonly property color fill: Material.theme === Material.Dark ? Material.color(Material.Pink, Material.Shade700)
                                                                   : Material.accent
    background: Rectangle {
        objectName: "sendBackground"
        color: button.down ? Qt.darker(button.fill, 1.2) : button.fill
    }
    contentItem: Item {
        RowLayout {
            anchors.centerIn: parent
            spacing: 12
            IconImage {
                objectName: "sendIcon"
                source: Icons.url(button.busy || button.checking ? "speaker_phone" : "check")
                sourceSize.width: 32
                sourceSize.height: 32
                color: AppTheme.onAccent
            }
            Label {
                objectName: "sendCaption"
                text: button.caption
                color: AppTheme.onAccent
                font.pixelSize: 22
                font.bold: true
            }
            Rectangle {
                objectName: "sendBadge"
                width: Math.max(28, badgeText.implicitWidth + 10)
                height: 28
                radius: 14
                // A deep red: white digits on pure red fall short of a readable contrast.
                color: AppTheme.dangerDeep
                Label {
                    id: badgeText
                    objectName: "sendBadgeText"
                    anchors.centerIn: parent
                    text: button.count
                    color: AppTheme.onAccent
                    font.bold: true
                }
            }
        }
    }
}
