// The named routes of the application, name to page. Every call builds a fresh table.
.pragma library

function getRoute() {
    return {
        "/main": "pages/MainPage.qml",
        "/order": "pages/OrderPage.qml",
        "/itemDetail": "pages/ItemDetailsPage.qml",
        "/setting": "pages/ServerSettingAction.qml",
        "/login": "pages/LoginPage.qml",
        "/table": "pages/TablePage.qml",
        "/orderView": "pages/OrderViewPage.qml",
        "/tabivo": "pages/TabivoPage.qml",
        "/takeAway": "pages/TakeAwayOrderPage.qml"
    }
}
