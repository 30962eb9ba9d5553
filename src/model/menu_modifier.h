// An option that can be added to an order entry, with its price.
// Read-only record of the POS server; keys that are only kind-checked are listed as CHECKED.
#pragma once

#include "record_macros.h"

// clang-format off
#define TABIVO_MENU_MODIFIER_FIELDS(KEPT, CHECKED) \
    KEPT(Int, menuModifierId, mMenuModifierID)    \
    KEPT(Text, name, mName)                       \
    KEPT(Text, name1, mName1)                     \
    CHECKED(Text, name2)                          \
    CHECKED(Text, name3)                          \
    KEPT(Real, price, mPrice)                     \
    CHECKED(Text, modifierImage)                  \
    CHECKED(Bool, hideName)                       \
    CHECKED(Int, fontColor)                       \
    CHECKED(Int, buttonColor)                     \
    CHECKED(Bool, inactive)                       \
    CHECKED(Text, editTime)                       \
    CHECKED(Int, storeId)                         \
    CHECKED(Text, reserved1)                      \
    CHECKED(Text, reserved2)

// clang-format on

namespace tabivo {

struct MenuModifier
{
    TABIVO_MENU_MODIFIER_FIELDS(TABIVO_MEMBER, TABIVO_NO_MEMBER)

    TABIVO_RECORD_FUNCTIONS(MenuModifier)
};

} // namespace tabivo
