// The shared-element flight of a dish's picture: a copy drawn over everything moves and grows from
// the picture that was tapped to `target`, then the target shows itself. Without a source picture
// nothing flies.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

QtObject {
    id: flight
    property var itemId
    property Item from: null
    property Item target: null
    readonly property bool running: flyer !== null
    property Item flyer: null

    readonly property Component flyerComponent: Component {
        MenuPicture {
            id: picture
            objectName: "heroFlyer"
            property rect to
            z: 1000
            ParallelAnimation {
                running: true
                NumberAnimation { target: picture; property: "x"; to: picture.to.x; duration: 300; easing.type: Easing.OutCubic }
                NumberAnimation { target: picture; property: "y"; to: picture.to.y; duration: 300; easing.type: Easing.OutCubic }
                NumberAnimation { target: picture; property: "width"; to: picture.to.width; duration: 300; easing.type: Easing.OutCubic }
                NumberAnimation { target: picture; property: "height"; to: picture.to.height; duration: 300; easing.type: Easing.OutCubic }
                onFinished: flight.land()
            }
        }
    }

    function start() {
        if (!from || !target || !from.visible)
            return
        const overlay = target.Overlay.overlay
        const a = from.mapToItem(overlay, 0, 0, from.width, from.height)
        const b = target.mapToItem(overlay, 0, 0, target.width, target.height)
        flyer = flyerComponent.createObject(overlay, { itemId: itemId, x: a.x, y: a.y, width: a.width,
                                                       height: a.height, to: b,
                                                       decodeSize: Qt.size(b.width, b.height) })
    }
    function land() {
        if (flyer) {
            flyer.visible = false // at once: its deletion waits for the event loop
            flyer.destroy()
        }
        flyer = null
    }
}
