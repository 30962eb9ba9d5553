/*
 * Expands the header's field list again for MenuItem's out-of-class code.
 */
#include "menu_item.h"

namespace tabivo {

TABIVO_DEFINE_RECORD(MenuItem, TABIVO_MENU_ITEM_FIELDS)

} // namespace tabivo
