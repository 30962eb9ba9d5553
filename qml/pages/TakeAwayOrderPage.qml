// The take-away order: the order screen's guest body, customer menu and cart drawer on its own
// colour, without the kiosk's wait, back guard and bell.
pragma ComponentBehavior: Bound
import QtQuick

TabivoPage {
    objectName: "TakeAwayOrderPage"
    takeAway: true
}
