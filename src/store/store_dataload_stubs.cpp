// Temporary: the list handlers until the record fields are in the store.
#include "store_action.h"

void Vantro15Store::bindTakeAway() {}
// The hub's route table takes the address of this handler and of the other listen_ functions here,
// so each needs a definition to link. With an empty body, a push still opens and closes its
// StoreAction but changes no field and queues no change signal.
void Vantro15Store::listen_getEmployee(const tabivo::json::DomArray &) {}
void Vantro15Store::listen_getTableGroup(const tabivo::json::DomArray &) {}
void Vantro15Store::listen_getTables(const tabivo::json::DomArray &) {}
void Vantro15Store::listen_updateTable(const tabivo::json::DomArray &) {}
void Vantro15Store::listen_getMenuGroup(const tabivo::json::DomArray &) {}
void Vantro15Store::listen_getMenuItems(const tabivo::json::DomArray &) {}
void Vantro15Store::listen_getMenuItemsByGroupId(const tabivo::json::DomArray &) {}
void Vantro15Store::listen_updateMenuItem(const tabivo::json::DomArray &) {}
void Vantro15Store::listen_getModifier(const tabivo::json::DomArray &) {}
void Vantro15Store::listen_getRequiredModifier(const tabivo::json::DomArray &) {}
void Vantro15Store::listen_getBestSeller(const tabivo::json::DomArray &) {}
void Vantro15Store::listen_getBestMenuGroup(const tabivo::json::DomArray &) {}
// Absent from the route table, as are the two functions below, so no push is dispatched to it
// directly.
void Vantro15Store::parcingTableGroup(const tabivo::json::DomArray &) {}
void Vantro15Store::parcingTables(const tabivo::json::DomArray &) {}
void Vantro15Store::menuItemParcing(const tabivo::json::DomArray &) {}
void Vantro15Store::applyKioskTableRules() {}
