// The one message bar of the window: shown by any screen, kept in the window's overlay so it
// outlives the page (and the drawer) that showed it.
.pragma library

const component = Qt.createComponent("qrc:/qt/qml/Tabivo/order/SnackBar.qml")
let bar = null

function show(overlay, text, duration, actionText, action) {
    if (!bar || bar.parent !== overlay) {
        if (bar)
            bar.destroy()
        bar = component.createObject(overlay)
    }
    bar.show(text, duration || 3000, actionText || "", action || null)
}

function current() {
    return bar
}
