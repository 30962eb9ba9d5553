/*
 * Expands the header's field list again for MenuGroup's out-of-class code.
 */
#include "menu_group.h"

namespace tabivo {

TABIVO_DEFINE_RECORD(MenuGroup, TABIVO_MENU_GROUP_FIELDS)

} // namespace tabivo
