// A menu category: one page of menu items, with its colours and role tag.
// Read-only record of the POS server; keys that are only kind-checked are listed as CHECKED.
#pragma once

#include "record_macros.h"

// clang-format off
#define TABIVO_MENU_GROUP_FIELDS(KEPT, CHECKED) \
    KEPT(Int, menuGroupId, mMenuGroupID)    \
    KEPT(Text, name, mName)                 \
    CHECKED(Text, name1)                    \
    CHECKED(Text, name2)                    \
    CHECKED(Text, name3)                    \
    KEPT(Bool, hideName, mHideName)         \
    KEPT(Int, position, mPosition)          \
    CHECKED(Text, groupImage)               \
    KEPT(Int, fontColor, mFontColor)        \
    KEPT(Int, buttonColor, mButtonColor)    \
    KEPT(Bool, inactive, mInactive)         \
    CHECKED(Text, editTime)                 \
    CHECKED(Int, storeId)                   \
    KEPT(Text, reserved1, mReserved1)

// clang-format on

namespace tabivo {

struct MenuGroup
{
    TABIVO_MENU_GROUP_FIELDS(TABIVO_MEMBER, TABIVO_NO_MEMBER)

    TABIVO_RECORD_FUNCTIONS(MenuGroup)
};

} // namespace tabivo
