// The three yes-or-no message boxes. Each opens over `parent` and returns a promise of the
// button's value; a box closed without an answer settles with no value, and callers do nothing.
.pragma library

const component = Qt.createComponent("qrc:/qt/qml/Tabivo/dialogs/MessageBox.qml")

function open(parent, title, message, buttons) {
    var box = component.createObject(parent, { title: title, message: message, buttons: buttons,
                                               destroyOnClose: true })
    var answer
    var answered = new Promise(function (resolve) {
        box.answered.connect(function (value) { answer = value })
        box.closed.connect(function () { resolve(answer) })
    })
    box.open()
    return answered
}

function messageBoxShow(parent) {
    return open(parent, "Alert", "Table is not opened", [{ text: "Ok", value: true }])
}

function messageBoxOkCancelShow(parent, message) {
    return open(parent, "Alert", message, [{ text: "Ok", value: true }, { text: "Cancel", value: false }])
}

function messageBoxYesNoShow(parent, title) {
    return open(parent, title, "Do you want to ban alcohol to this table?",
                [{ text: "Yes", value: true }, { text: "No", value: false }])
}
