// Shared steps of the cart and order screen tests: the fixture restaurant's menu and tables as
// the hub would push them.
.pragma library

function loadMenu(fixture) {
    fixture.pushFixture("groupItemList", "cart/menu_groups.json")
    fixture.pushFixture("menuItemList", "cart/menu_items.json")
    fixture.pushFixture("menuModifierList", "cart/modifiers.json")
    fixture.pushFixture("requiredModifierList", "cart/required_modifiers.json")
    fixture.pushFixture("bestMenuGroup", "cart/best_seller_groups.json")
    fixture.pushFixture("bestSeller", "cart/best_sellers.json")
}

// Tables T7 and T9 of group 1; `t7` and `t9` hold the fields that differ from a closed table.
function pushTables(fixture, t7, t9) {
    const table = (id, name, fields) => Object.assign({ tableMasterId: id, tableGroupId: 1, name: name, position: id,
                                                        status: 0, callStaff: false, requestBill: false }, fields || {})
    fixture.pushJson("getTables", JSON.stringify([[table(7, "T7", t7), table(9, "T9", t9)]]))
}
