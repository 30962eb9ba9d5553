// The named routes of the application, name to page. Every call builds a fresh table.
.pragma library

// The route names, for the code that navigates: a name written once, here.
const names = Object.freeze({
    main: "/main",
    order: "/order",
    itemDetail: "/itemDetail",
    setting: "/setting",
    login: "/login",
    table: "/table",
    orderView: "/orderView",
    tabivo: "/tabivo",
    takeAway: "/takeAway"
})

function getRoute() {
    return {
        [names.main]: "pages/MainPage.qml",
        [names.order]: "pages/OrderPage.qml",
        [names.itemDetail]: "pages/ItemDetailsPage.qml",
        [names.setting]: "pages/ServerSettingAction.qml",
        [names.login]: "pages/LoginPage.qml",
        [names.table]: "pages/TablePage.qml",
        [names.orderView]: "pages/OrderViewPage.qml",
        [names.tabivo]: "pages/TabivoPage.qml",
        [names.takeAway]: "pages/TakeAwayOrderPage.qml"
    }
}
