// The kiosk table picker of the settings: the table group bar as its title and the table grid
// below it. It only chooses: the tapped table becomes the kiosk's fixed table (stored at once)
// and the picker closes. It does not also enter that table as the table map's tap would, with
// its calls cleared and its order fetched: the settings stay open, and the kiosk enters its
// table from the start page once they close.
import QtQuick
import QtQuick.Controls
import Tabivo.Core
import "../components"

FlatDialog {
    id: dialog
    objectName: "tablePicker"
    modal: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 16 : 632, 632)
    height: parent ? parent.height * 0.85 : 600
    padding: 8

    // Bar and grid exist only while the picker is open; closed, they would follow every push.
    header: Loader {
        active: dialog.visible
        sourceComponent: TableGroupBar { objectName: "pickerGroupBar" }
    }

    contentItem: Loader {
        active: dialog.visible
        sourceComponent: TableGrid {
            objectName: "pickerGrid"
            listen: false
            onTableTapped: tableId => {
                Store.chooseKioskTable(tableId)
                dialog.close()
            }
        }
    }
}
