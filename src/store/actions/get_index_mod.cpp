/*
 * Scans the store's selected modifiers from the front and compares ids alone, so differences in
 * other fields do not matter.
 */
#include "get_index_mod.h"

#include "vantro15store.h"

namespace tabivo::util {

int getIndexMod(const Vantro15Store &store, const MenuModifier &modifier)
{
    const QList<MenuModifier> &selected = store.selected_Modifiers();
    for (int i = 0; i < selected.size(); ++i) {
        if (selected[i].mMenuModifierID == modifier.mMenuModifierID)
            return i;
    }
    return -1;
}

} // namespace tabivo::util
