// An area of the restaurant, shown as one page of the table map.
// Read-only record of the POS server; keys that are only kind-checked are listed as CHECKED.
#pragma once

#include "record_macros.h"

// clang-format off
#define TABIVO_TABLE_GROUP_FIELDS(KEPT, CHECKED) \
    KEPT(Int, tableGroupId, mTableGroupID)    \
    KEPT(Text, name, mName)                   \
    CHECKED(Int, position)                    \
    CHECKED(Int, fontColor)                   \
    CHECKED(Int, buttonColor)                 \
    CHECKED(Int, backgroundColor)             \
    CHECKED(Text, backgroundImage)            \
    CHECKED(Bool, inactive)                   \
    CHECKED(Text, editTime)                   \
    CHECKED(Int, storeId)                     \
    CHECKED(Text, reserved1)

// clang-format on

namespace tabivo {

struct TableGroup
{
    TABIVO_TABLE_GROUP_FIELDS(TABIVO_MEMBER, TABIVO_NO_MEMBER)

    TABIVO_RECORD_FUNCTIONS(TableGroup)
};

} // namespace tabivo
