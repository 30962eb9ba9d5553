// A sellable menu item: names, price, descriptions, picture, and the kitchen printers that print it.
// Read-only record of the POS server; keys that are only kind-checked are listed as CHECKED.
#pragma once

#include "record_macros.h"

// clang-format off
#define TABIVO_MENU_ITEM_FIELDS(KEPT, CHECKED) \
    KEPT(Int, menuItemId, mMenuItemID)                         \
    CHECKED(Int, menuClassId)                                  \
    KEPT(Int, menuGroupId, mMenuGroupID)                       \
    KEPT(Text, name, mName)                                    \
    KEPT(Text, name1, mName1)                                  \
    KEPT(Text, name2, mName2)                                  \
    KEPT(Text, name3, mName3)                                  \
    KEPT(Bool, hideName, mHideName)                            \
    CHECKED(Int, menuItemType)                                 \
    CHECKED(Int, menuSubItemParentId)                          \
    CHECKED(Text, menuSubItemName)                             \
    KEPT(Text, menuSubItemOtherName, mMenuSubItemOtherName)    \
    KEPT(Int, position, mPosition)                             \
    CHECKED(Text, barcode)                                     \
    CHECKED(Real, cost)                                        \
    KEPT(Real, price, mPrice)                                  \
    CHECKED(Bool, noTax)                                       \
    CHECKED(Bool, tax1)                                        \
    CHECKED(Bool, tax2)                                        \
    CHECKED(Bool, tax3)                                        \
    CHECKED(Bool, tax4)                                        \
    KEPT(Text, description, mDescription)                      \
    KEPT(Text, description1, mDescription1)                    \
    KEPT(Text, description2, mDescription2)                    \
    KEPT(Text, description3, mDescription3)                    \
    KEPT(Bool, hideInKiosk, mHideInKiosk)                      \
    CHECKED(Bool, chefRecomm)                                  \
    KEPT(Bool, outOfStock, mOutOfStock)                        \
    CHECKED(Bool, notDiscountable)                             \
    CHECKED(Bool, hasRequiredModifier)                         \
    CHECKED(Text, menuImage)                                   \
    KEPT(Picture, largeMenuImage, mLargeMenuImage)             \
    KEPT(Int, fontColor, mFontColor)                           \
    KEPT(Int, buttonColor, mButtonColor)                       \
    KEPT(Flag, printer1, mPrinter1)                            \
    KEPT(Flag, printer2, mPrinter2)                            \
    KEPT(Flag, printer3, mPrinter3)                            \
    KEPT(Flag, printer4, mPrinter4)                            \
    KEPT(Flag, printer5, mPrinter5)                            \
    KEPT(Flag, printer6, mPrinter6)                            \
    KEPT(Flag, inactive, mInactive)                            \
    CHECKED(Text, editTime)                                    \
    CHECKED(Int, storeId)                                      \
    CHECKED(Text, reserved1)                                   \
    CHECKED(Text, reserved2)                                   \
    KEPT(Flag, printer7, mPrinter7)                            \
    KEPT(Flag, printer8, mPrinter8)                            \
    KEPT(Flag, printer9, mPrinter9)                            \
    KEPT(Flag, printer10, mPrinter10)                          \
    KEPT(Flag, printer11, mPrinter11)                          \
    KEPT(Flag, printer12, mPrinter12)                          \
    CHECKED(Bool, isDelete)

// clang-format on

namespace tabivo {

// The field type decides what a JSON null leaves behind. A Bool such as `hideName` or `outOfStock`
// becomes std::nullopt, so callers have three states to handle, while a Flag such as `printer1` or
// `inactive` is a plain bool and becomes false. Employee and MenuGroup declare `inactive` as Bool,
// so a test written for one record may not suit another. `price` is a Real and takes only a JSON
// number with a fraction or exponent: 5.0 is read, the integer 5 throws `RecordError`, and null
// gives std::nullopt.
struct MenuItem
{
    // KEPT and CHECKED entries go to different macros here, and menu_item.cpp passes the same list
    // to `TABIVO_DEFINE_RECORD`, so a key is added or changed in the list alone. Turning a CHECKED
    // entry into a KEPT one takes a third argument. Entries should follow the order in which the
    // server sends its keys, which is why `printer7` comes after `reserved2` and not after
    // `printer6`: `KeyIndex::find` tries the expected position first, and a key out of order costs
    // a hash lookup.
    TABIVO_MENU_ITEM_FIELDS(TABIVO_MEMBER, TABIVO_NO_MEMBER)

    TABIVO_RECORD_FUNCTIONS(MenuItem)
};

} // namespace tabivo
