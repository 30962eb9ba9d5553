// The start of an entry row: the menu item's picture when the option "show pictures" is on (the
// menu's picture provider gives the placeholder for an item without one), else "Canceled" for a
// voided entry or the state mark.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tabivo.Core
import "../AppTheme.js" as AppTheme

Item {
    id: leading
    // The entry's menu item; 0 when the entry names none.
    property var menuItemId: 0
    property bool voided
    property bool served
    property bool seen
    property color textColor: AppTheme.ink

    // Room for "Canceled" with a margin on either side where it shows.
    implicitWidth: canceled.visible ? Math.max(56, canceled.implicitWidth + 12) : 56
    implicitHeight: 48

    Image {
        objectName: "leadingPicture"
        visible: Store.showImageStaff
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        clip: true
        asynchronous: true
        // Decoded at the size shown; the provider caches by id and size, so no second cache here.
        cache: false
        sourceSize { width: leading.width; height: leading.height }
        source: visible ? MenuPictures.url(leading.menuItemId, MenuPictures.revision) : ""
    }
    Label {
        id: canceled
        objectName: "canceledMark"
        visible: !Store.showImageStaff && leading.voided
        anchors.centerIn: parent
        text: "Canceled"
        color: leading.textColor
        font.bold: true
    }
    StateMark {
        visible: !Store.showImageStaff && !leading.voided
        anchors.centerIn: parent
        served: leading.served
        seen: leading.seen
        textColor: leading.textColor
    }
}
