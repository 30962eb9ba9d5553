// The application's colours, by meaning; no other QML file writes a colour value.
//
// Two kinds of role:
//  - fixed roles look the same in both themes, because they are drawn on a fill of their own (a
//    red badge under a white figure, a dark bar under its white title) or read on either page;
//  - themed roles come as a light and a dark set: `AppTheme.of(item.Material.theme)` gives the
//    set for the theme in force at that item (a subtree may pin its own theme), and a binding
//    that calls it follows a change of theme.
// Roles that share a value but not a meaning stay separate, so that one can change alone. The
// values were measured against their backgrounds by the screen audit (WCAG 4.5:1, large 3:1).
// A script library rather than a QML singleton: the test engines that load the pages by address
// have no import path to the module's own QML types on Qt 6.4, while a relative script import
// resolves everywhere.
.pragma library
.import QtQuick.Controls.Material as Style

// Text and marks on a fill of their own
const onAccent = "white" // text and icons on a coloured fill: bars, badges, bands, cards
const ink = "black" // text on a light tile or key of its own, and its default where none is given
const onPicture = "white" // a name written over a dish's picture
const onPictureOutline = "black" // the outline that keeps that name readable on a light picture
const alarm = "red" // a flag or switch that is on (staff called, bill asked, move mode); offline

// Alerts and states
const danger = "#D32F2F" // new and waiting marks; a red badge under a white figure
const dangerDeep = "#C62828" // red fills under white text; errors on a light dialog
const success = "#2E7D32" // on time, served, opened: fills under white text
const warning = "#F9A825" // getting late; takes dark text
const inkOnLight = "#212121" // dark text on a light fill in either theme
const offlineBand = "#B71C1C" // the kitchen's offline band and its button's text
const offlineButtonOff = "#EF9A9A" // that button while it cannot act yet

// Neutral greys
const outline = "#9E9E9E" // borders, dividers and unselected marks
const muted = "#757575" // inactive icons and marks
const divider = "#BDBDBD" // a settings row's divider; a light key's border
const unmarked = "#BDBDBD" // a tile or switch track that is off
const hairline = "#1f000000" // the cart's dividers
const hairlineOnDark = "#33FFFFFF" // a divider on the ordering screen's fill
const idleTable = "#616161" // a closed table's card on the table map
const powerOff = "#616161" // the start page's power button while offline
const pillFill = "#E0E0E0" // a rounded control's fill on a light dialog
const lightKey = "#EEEEEE" // a light answer key in either theme
const pressedOverlay = Qt.rgba(0.5, 0.5, 0.5, 0.2) // a table cell held down
const chosenOverlay = Qt.rgba(0, 0.5, 0, 0.12) // a chosen modifier option

// Bars and backgrounds
const appBar = "#263238" // bars that carry a white title in either theme
const groupBar = "#37474F" // the table map's group tabs, white text
const snackbar = "#323232" // transient message bars
const messageArea = "#FFF8E1" // the ordering screen's message strip
const takeAwayBackground = "#21BFBD" // the take-away page in either theme

// Tables and choices
const tableCallStaff = "orange" // a table's border while it calls staff
const tableRequestBill = "red" // a table's border while it asks for the bill
const tableOpened = "green" // an opened table's border
const tableAssigned = "green" // a table assigned to this device, in settings
const takeAwayEntries = "green" // a take-away slot with lines
const alcoholMarked = "orange" // a menu group under the alcohol ban
const chosen = "green" // a chosen option or count
const confirmKey = "green" // the PIN dialog's OK key
const connected = "green" // the link and sign-in marks while they hold
const lineDelete = "red" // a cart line that can still be removed
const lineLocked = "grey" // a sent cart line's lock
const bestSellerMark = "red" // the best sellers tab's underline
const offlineButton = "white" // the offline band's button while it can act

// Marks and accents
const groupTabMark = "#FFC107" // the chosen table group's underline
const menuGroupMark = "#B39DDB" // the chosen menu group's underline
const staffMenuGroupMark = "#7C4DFF" // the same on the staff order page
const menuGroupButton = "#5C6BC0" // a menu group button with no colour of its own
const readyFrom = "#FFC107" // the ready-table tile's gradient
const readyTo = "#4CAF50"
const staffCall = "#E65100" // a table that called staff
const waitingLong = "#6A1B9A" // a table that waits long for its order
const tagMarked = "#C8E6C9" // a table tag that is set
const kitchenMarked = "#81D4FA" // a menu group marked for the kitchen
const companyNamed = "#C5E1A5" // the company chosen for a delivery
const kioskIdleAccent = "#00796B"
const switchOnFallback = "#E91E63" // a switch mark with no control to take the accent from
const switchThumbOff = "#FAFAFA"

// The colours that change with the theme.
const light = Object.freeze({
    tileFill: "white", // a kitchen order's tile
    alertText: "#D32F2F", // the waiting count on that tile
    entryCard: "#EEEEEE", // a waiting entry's card in the by-entry view
    panelFill: "#FAFAFA", // the all-day panel beside the orders
    dangerText: "#C62828", // red text on the page: late times, voided lines, errors
    offlineText: "#C62828", // the link indicator on a tool bar while offline
    toolBar: "#E0E0E0", // the drawn tool bar of the order and kitchen pages
    toolBarEdge: "#BDBDBD", // the line under it
    orderBackground: "#009688", // the ordering screen behind menu and cart
    drawerHeader: "#9575CD", // the customer drawer's header, under white text
    itemPanel: "white", // the panel that holds the menu items
    menuCard: "#FFFFFF", // a dish's card
    menuCardBorder: "#D6D6D6",
    chosenOption: "#E3F2E3", // a chosen modifier's row
    faintText: "#616161", // a cart line's secondary text
    keyFill: "white", // a keypad key
    keyBorder: "#E0E0E0"
})
const dark = Object.freeze({
    tileFill: "#2A2A2A",
    alertText: "#FF8A80",
    entryCard: "#3A3A3A",
    panelFill: "#212121",
    dangerText: "#FF8A80",
    offlineText: "#FF5252",
    toolBar: "#2A2A2A",
    toolBarEdge: "#424242",
    orderBackground: "#263238",
    drawerHeader: "#37474F",
    itemPanel: "#424242",
    menuCard: "#2C2C2C",
    menuCardBorder: "#4A4A4A",
    chosenOption: "#3A4A3A",
    faintText: "#BDBDBD",
    keyFill: "#424242",
    keyBorder: "#616161"
})

// The set for a style theme value (an item's `Material.theme`).
function of(theme) {
    return theme === Style.Material.Dark ? dark : light
}
