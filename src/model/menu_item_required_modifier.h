// A link saying that a modifier must be chosen for a menu item, at a level of the modifier dialog.
// Read-only record of the POS server; keys that are only kind-checked are listed as CHECKED.
#pragma once

#include "record_macros.h"

// clang-format off
#define TABIVO_MENU_ITEM_REQUIRED_MODIFIER_FIELDS(KEPT, CHECKED) \
    CHECKED(Int, requiredModifierId)              \
    KEPT(Int, menuItemId, mMenuItemId)            \
    KEPT(Int, menuModifierId, mMenuModifierId)    \
    KEPT(Int, requiredLevel, mRequiredLevel)      \
    KEPT(Bool, isLoopLevel, mIsLoopLevel)         \
    CHECKED(Int, position)                        \
    CHECKED(Text, editTime)                       \
    CHECKED(Int, storeId)                         \
    CHECKED(Text, reserved1)

// clang-format on

namespace tabivo {

struct MenuItemRequiredModifier
{
    TABIVO_MENU_ITEM_REQUIRED_MODIFIER_FIELDS(TABIVO_MEMBER, TABIVO_NO_MEMBER)

    TABIVO_RECORD_FUNCTIONS(MenuItemRequiredModifier)
};

} // namespace tabivo
