// The start of an entry row: the menu item's picture when the option "show pictures" is on (the
// placeholder until the item has one), else "Canceled" for a voided entry or the state mark.
import QtQuick
import QtQuick.Controls
import Tabivo.Core

Item {
    id: leading
    property bool voided
    property bool served
    property bool seen
    property color textColor: "black"

    implicitWidth: 56
    implicitHeight: 48

    Image {
        visible: Store.showImageStaff
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        sourceSize: Qt.size(112, 112)
        source: visible ? "qrc:/assets/images/noImage.png" : ""
    }
    Label {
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
