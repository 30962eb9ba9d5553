// Every POS record type, for the store's record fields.
#pragma once

#include "best_seller.h"
#include "best_seller_group.h"
#include "employee.h"
#include "menu_group.h"
#include "menu_item.h"
#include "menu_item_required_modifier.h"
#include "menu_modifier.h"
#include "order_entry.h"
#include "order_master.h"
#include "table_group.h"
#include "table_master.h"
