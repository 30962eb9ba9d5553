// A push button that shows its text as written and that a screen reader (or a test driving the
// accessibility tree) can press: Qt 6.4's controls answer the "press" action without emitting
// clicked, so every button of the app says it here once. No raised shadow: the style draws it as
// a shader effect, which the software renderer of cheap devices leaves out, taking the whole
// background with it (a highlighted button showed white text on nothing).
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

Button {
    Material.elevation: 0
    font.capitalization: Font.MixedCase
    Accessible.name: text
    Accessible.onPressAction: clicked()
}
