// A named list of best-selling menu items.
// Read-only record of the POS server; keys that are only kind-checked are listed as CHECKED.
#pragma once

#include "record_macros.h"

// clang-format off
#define TABIVO_BEST_SELLER_GROUP_FIELDS(KEPT, CHECKED) \
    KEPT(Int, bestSellerGroupId, mBestSellerGroupID)    \
    KEPT(Text, name, mName)                             \
    CHECKED(Int, storeId)

// clang-format on

namespace tabivo {

struct BestSellerGroup
{
    TABIVO_BEST_SELLER_GROUP_FIELDS(TABIVO_MEMBER, TABIVO_NO_MEMBER)

    TABIVO_RECORD_FUNCTIONS(BestSellerGroup)
};

} // namespace tabivo
