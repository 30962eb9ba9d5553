// The key a record list model matches rows by across a change: the record's own id. Records
// without an id (cart lines not yet sent) share one key and are matched in list order.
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

#include <limits>
#include <optional>

namespace tabivo::models {

inline qint64 keyOf(const std::optional<qint64> &id)
{
    return id.value_or(std::numeric_limits<qint64>::min());
}

inline qint64 recordKey(const OrderMaster &r)
{
    return keyOf(r.mOrderID);
}
inline qint64 recordKey(const OrderEntry &r)
{
    return keyOf(r.mOrderEntryID);
}
inline qint64 recordKey(const MenuGroup &r)
{
    return keyOf(r.mMenuGroupID);
}
inline qint64 recordKey(const MenuItem &r)
{
    return keyOf(r.mMenuItemID);
}
inline qint64 recordKey(const MenuModifier &r)
{
    return keyOf(r.mMenuModifierID);
}
// One item's required modifiers name each modifier once; across items the order tells them apart.
inline qint64 recordKey(const MenuItemRequiredModifier &r)
{
    return keyOf(r.mMenuModifierId);
}
inline qint64 recordKey(const TableGroup &r)
{
    return keyOf(r.mTableGroupID);
}
inline qint64 recordKey(const TableMaster &r)
{
    return keyOf(r.mTableMasterID);
}
inline qint64 recordKey(const BestSellerGroup &r)
{
    return keyOf(r.mBestSellerGroupID);
}
// An item may be a best seller of several groups; those rows are told apart by their order.
inline qint64 recordKey(const BestSeller &r)
{
    return keyOf(r.mMenuItemID);
}
inline qint64 recordKey(const Employee &r)
{
    return keyOf(r.mEmployeeID);
}

} // namespace tabivo::models
