/*
 * Generates the record's JSON reading, equality and role functions from its field list.
 */
#include "menu_item_required_modifier.h"

namespace tabivo {

TABIVO_DEFINE_RECORD(MenuItemRequiredModifier, TABIVO_MENU_ITEM_REQUIRED_MODIFIER_FIELDS)

} // namespace tabivo
