// Shows the questions of a table flow (`asker`: a TableEntryFlow or TableTapHandler) and hands
// the answers back: the message boxes, "Select Order" and the customer count keypad.
pragma ComponentBehavior: Bound
import QtQuick
import Tabivo.Core
import "../dialogs/MessageBoxes.js" as MessageBoxes

Item {
    id: host
    required property TableEntryFlow asker

    function buttonsOf(kind) {
        if (kind === "alert")
            return [{ text: "Ok", value: true }]
        if (kind === "yesNo")
            return [{ text: "Yes", value: true }, { text: "No", value: false }]
        return [{ text: "Ok", value: true }, { text: "Cancel", value: false }]
    }

    Connections {
        target: host.asker
        function onQuestionAsked(ask, kind, title, text) {
            if (kind === "selectOrder")
                selectOrder.ask(ask, Number(text))
            else if (kind === "customerCount")
                customerCount.ask(ask)
            else
                MessageBoxes.open(host.parent, title, text, host.buttonsOf(kind))
                    .then(value => host.asker.answer(ask, value))
        }
    }

    SelectOrderDialog {
        id: selectOrder
        flow: host.asker
    }
    CustomerCountDialog {
        id: customerCount
        flow: host.asker
    }
}
