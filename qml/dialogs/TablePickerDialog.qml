// The kiosk table picker of the settings: the table group bar as its title and the table grid
// below it. The tapped table becomes the kiosk's fixed table.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tabivo.Core
import "../components"

Dialog {
    id: dialog
    objectName: "tablePicker"
    modal: true
    // Flat: the style's shadow is an effect the software renderer cannot draw, and with it the
    // whole dialog background would vanish.
    Material.elevation: 0
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 16 : 632, 632)
    height: parent ? parent.height * 0.85 : 600
    padding: 8

    header: TableGroupBar { objectName: "pickerGroupBar" }

    contentItem: TableGrid {
        objectName: "pickerGrid"
        listen: false
        onTableTapped: tableId => {
            Store.chooseKioskTable(tableId)
            dialog.close()
        }
    }
}
