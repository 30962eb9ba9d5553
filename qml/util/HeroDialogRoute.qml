// A pop-up page over the current page: fades in with an ease-out curve and closes when the
// barrier outside it is tapped. The page is whatever `pageComponent` builds.
import QtQuick
import QtQuick.Controls

Popup {
    id: dialog
    objectName: "heroDialog"
    property Component pageComponent
    modal: true
    dim: true
    anchors.centerIn: Overlay.overlay
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    padding: 0

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150; easing.type: Easing.OutCubic }
    }

    contentItem: Loader {
        sourceComponent: dialog.pageComponent
    }
}
