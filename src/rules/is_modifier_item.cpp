/*
 * Picks the icon from slot 1 alone, so a note there counts like a modifier.
 */
#include "is_modifier_item.h"

namespace tabivo::util {

LineIcon isModifierItem(const OrderEntry &entry)
{
    const bool carriesModifier = entry.mMod1ID.has_value() && !entry.mMod1Name.isEmpty();
    return {carriesModifier ? QStringLiteral("arrow_drop_down_circle") : QStringLiteral("drag_handle")};
}

} // namespace tabivo::util
