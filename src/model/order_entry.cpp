/*
 * Reads order entries from JSON, writes them back as maps and builds new ones. fromJson() fills a
 * record through the reading table and then applies the default below; on() uses the same table
 * but skips defaults, and blank() assigns members directly. toCompareMap() starts from toMap(), so
 * a kept field added to the list joins comparisons without a change here.
 */
#include "order_entry.h"

#include <algorithm>

namespace tabivo {

// A missing or null "isServed" reads as not served.
template<>
void model::applyRecordDefaults(OrderEntry &entry)
{
    // on() does not pass through here, so an entry built from a subset of keys can keep this flag
    // empty.
    if (!entry.mIsServed)
        entry.mIsServed = false;
}

// Has to follow the specialisation above, because the expansion calls applyRecordDefaults() for
// this type.
TABIVO_DEFINE_RECORD(OrderEntry, TABIVO_ORDER_ENTRY_FIELDS)
TABIVO_DEFINE_MAP_FORM(OrderEntry, TABIVO_ORDER_ENTRY_FIELDS)

json::Value OrderEntry::toCompareMap() const
{
    json::Value map = toMap();
    // Erasing keeps the order of the remaining keys, which a comparison of JSON texts depends on.
    std::erase_if(map.toObject(), [](const json::Member &member) {
        return member.first == "isMenuItemServer" || member.first == "isServed";
    });
    return map;
}

OrderEntry OrderEntry::blank()
{
    OrderEntry entry;
    entry.mOrderEntryID = 0;
    entry.mOrderID = 0;
    entry.mStoreID = 1;
    entry.mPosid = 99;
    entry.mOpenEmployeeID = 0;
    entry.mMenuItemID = 0;
    entry.mMenuItemName = QStringLiteral("");
    entry.mMenuItemAutoPriceID = -1;
    entry.mDiscountID = -1;
    entry.mOrderEntryStatus = 0;
    entry.mIsNoKitchen = false;
    entry.mIsVoid = false;
    entry.mIsServed = false;
    // Looping over pointers lets the assignment reach the members themselves; a Real left out
    // stays empty.
    for (fields::Real *amount : {&entry.mMenuItemPrice,
                                 &entry.mMenuItemCost,
                                 &entry.mMenuItemTaxRate1,
                                 &entry.mMenuItemTaxRate2,
                                 &entry.mMenuItemTaxRate3,
                                 &entry.mMenuItemTaxRate4,
                                 &entry.mQuantity,
                                 &entry.mDiscountAmount,
                                 &entry.mDiscountAmountApplied,
                                 &entry.mDiscountTax1AmountApplied,
                                 &entry.mDiscountTax2AmountApplied,
                                 &entry.mDiscountTax3AmountApplied,
                                 &entry.mDiscountTax4AmountApplied,
                                 &entry.mMenuItemAmount,
                                 &entry.mMenuTax1Amount,
                                 &entry.mMenuTax2Amount,
                                 &entry.mMenuTax3Amount,
                                 &entry.mMenuTax4Amount,
                                 &entry.mPrice,
                                 &entry.mAmount})
        *amount = 0.0;
    return entry;
}

} // namespace tabivo
