// Where a modifier stands in the working set of the modifier dialog.
#pragma once

#include "menu_modifier.h"

class Vantro15Store;

namespace tabivo::util {

// Position in `selected_Modifiers` of the first modifier with the same id, or -1.
int getIndexMod(const Vantro15Store &store, const MenuModifier &modifier);

} // namespace tabivo::util
