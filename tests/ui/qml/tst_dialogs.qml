// The message boxes and the two selection decorations.
import QtQuick
import QtTest
import "finders.js" as Finders
import Tabivo
import "qrc:/qt/qml/Tabivo/dialogs/MessageBoxes.js" as MessageBoxes

Item {
    id: root
    width: 800
    height: 600

    Component { id: decoration; ButtonDecoration {} }
    Component { id: categoryDecoration; ButtonCategoryDecoration { width: 100; height: 50 } }

    TestCase {
        name: "Dialogs"
        when: windowShown

        function openBox(open) {
            let answer = "pending"
            open().then(value => answer = value)
            let box = null
            // The box is made on the fly with `root` as its QObject parent.
            tryVerify(() => (box = findChild(root, "messageBox")) !== null && box.opened)
            return { box: box, answer: () => answer }
        }

        function buttonTexts(box) {
            const texts = []
            for (const name of ["Ok", "Cancel", "Yes", "No"]) {
                const button = Finders.find(box, "messageBoxButton_" + name)
                if (button)
                    texts.push({ text: button.text, x: button.mapToItem(null, 0, 0).x })
            }
            return texts.sort((a, b) => a.x - b.x).map(b => b.text)
        }

        function test_boxes_data() {
            return [
                { tag: "messageBoxShow", open: () => MessageBoxes.messageBoxShow(root),
                  title: "Alert", text: "Table is not opened", buttons: ["Ok"], press: "Ok", value: true },
                { tag: "messageBoxOkCancelShow", open: () => MessageBoxes.messageBoxOkCancelShow(root, "Remove Egg?"),
                  title: "Alert", text: "Remove Egg?", buttons: ["Ok", "Cancel"], press: "Cancel", value: false },
                { tag: "messageBoxYesNoShow", open: () => MessageBoxes.messageBoxYesNoShow(root, "Ban Alcohol table T7?"),
                  title: "Ban Alcohol table T7?", text: "Do you want to ban alcohol to this table?",
                  buttons: ["Yes", "No"], press: "Yes", value: true },
            ]
        }
        function test_boxes(data) {
            const opened = openBox(data.open)
            const box = opened.box
            compare(box.title, data.title)
            compare(Finders.find(box, "messageBoxText").text, data.text)
            compare(buttonTexts(box), data.buttons)
            // A tap outside does not close it.
            mouseClick(root, 5, 5)
            wait(50)
            verify(box.opened)
            compare(opened.answer(), "pending")
            mouseClick(Finders.find(box, "messageBoxButton_" + data.press))
            tryVerify(() => opened.answer() === data.value)
            tryVerify(() => findChild(root, "messageBox") === null)
        }

        // Closed by the platform (back action) rather than a button: no value, so no action.
        function test_closedWithoutAnswer() {
            const opened = openBox(() => MessageBoxes.messageBoxOkCancelShow(root, "Leave?"))
            opened.box.close()
            tryVerify(() => opened.answer() === undefined)
        }

        function test_decorations() {
            const unselected = createTemporaryObject(decoration, root, { decorationColor: "red", selected: false })
            compare(unselected.border.color, Qt.color("#9E9E9E"))
            compare(unselected.border.width, 1)
            compare(unselected.radius, 5)
            const selected = createTemporaryObject(decoration, root, { decorationColor: "red", selected: true })
            compare(selected.border.color, Qt.color("red"))
            compare(selected.border.width, 2)

            const tab = createTemporaryObject(categoryDecoration, root, { decorationColor: "#FFC107", selected: false })
            const line = Finders.find(tab, "underline")
            compare(line.height, 0)
            tab.selected = true
            compare(line.height, 2)
            compare(line.color, Qt.color("#FFC107"))
        }
    }
}
