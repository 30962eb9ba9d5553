/*
 * Defines the functions of the BestSeller record from its field list.
 */
#include "best_seller.h"

namespace tabivo {

TABIVO_DEFINE_RECORD(BestSeller, TABIVO_BEST_SELLER_FIELDS)

} // namespace tabivo
