// The application's root view inside a test window, with helpers to reach its pages and popups.
import QtQuick
import QtTest
import Tabivo

Item {
    id: harness
    anchors.fill: parent
    property alias app: mainApp

    function findStack() {
        for (let i = 0; i < mainApp.children.length; ++i)
            if (mainApp.children[i].objectName === "pageStack")
                return mainApp.children[i]
        return null
    }
    function currentPage() {
        const stack = findStack()
        return stack ? stack.currentItem : null
    }

    MainApp {
        id: mainApp
        anchors.fill: parent
    }
}
