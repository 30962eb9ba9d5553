// A dialog drawn flat. The style's raised dialog relies on a shadow effect that the software
// renderer (used where there is no GPU, and offscreen) cannot draw, and the whole background
// vanished with it; the dimmed page behind still sets the dialog apart.
import QtQuick.Controls
import QtQuick.Controls.Material

Dialog {
    Material.elevation: 0
    // An open dialog takes the keyboard: Escape and the back key are its to handle, never the page's
    // behind it.
    focus: true
}
