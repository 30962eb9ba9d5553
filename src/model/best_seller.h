// A menu item shown in a best-seller group. Its keys end in "ID", unlike the other records.
// Read-only record of the POS server; keys that are only kind-checked are listed as CHECKED.
#pragma once

#include "record_macros.h"

// clang-format off
#define TABIVO_BEST_SELLER_FIELDS(KEPT, CHECKED) \
    KEPT(Int, bestSellerGroupID, mBestSellerGroupID)    \
    KEPT(Int, menuItemID, mMenuItemID)                  \
    CHECKED(Int, position)                              \
    CHECKED(Int, storeID)

// clang-format on

namespace tabivo {

struct BestSeller
{
    TABIVO_BEST_SELLER_FIELDS(TABIVO_MEMBER, TABIVO_NO_MEMBER)

    TABIVO_RECORD_FUNCTIONS(BestSeller)
};

} // namespace tabivo
