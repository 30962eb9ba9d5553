// A push button that shows its text as written and that a screen reader (or a test driving the
// accessibility tree) can press: Qt 6.4's controls answer the "press" action without emitting
// clicked, so every button of the app says it here once.
import QtQuick
import QtQuick.Controls

Button {
    font.capitalization: Font.MixedCase
    Accessible.name: text
    Accessible.onPressAction: clicked()
}
