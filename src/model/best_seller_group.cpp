/*
 * Defines the functions of the BestSellerGroup record from its field list.
 */
#include "best_seller_group.h"

namespace tabivo {

TABIVO_DEFINE_RECORD(BestSellerGroup, TABIVO_BEST_SELLER_GROUP_FIELDS)

} // namespace tabivo
