// The staff exit gesture of the kiosk's customer drawer: the menu button arms it, and the third
// double tap on the store name after that leaves for the first screen. Kept for the process, not
// per page, like the screen it belongs to.
.pragma library

let bFirstDouble = undefined
let bClose = undefined

function arm() {
    bClose = false
    bFirstDouble = false
}

// One double tap; true when the kiosk is to return to the first screen.
function doubleTap() {
    if (bFirstDouble === undefined || bClose === undefined) {
        console.log("null")
        return false
    }
    if (bClose) {
        bFirstDouble = undefined
        bClose = undefined
        return true
    }
    if (bFirstDouble) {
        bClose = true
        bFirstDouble = false
    } else {
        bFirstDouble = true
    }
    return false
}
