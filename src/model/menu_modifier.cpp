/*
 * Builds the modifier's JSON reader, equality and view roles from its field list.
 */
#include "menu_modifier.h"

namespace tabivo {

TABIVO_DEFINE_RECORD(MenuModifier, TABIVO_MENU_MODIFIER_FIELDS)

} // namespace tabivo
