/*
 * Builds cart lines from a short slot list and turns whole carts back into plain strings, so a
 * test can compare a cart with a string list.
 */
#include "order_fixtures.h"

#include "modifier_slots.h"

namespace fixtures {

tabivo::OrderEntry line(qint64 itemId, double quantity, std::initializer_list<Slot> modifiers)
{
    tabivo::OrderEntry entry = tabivo::OrderEntry::blank();
    entry.mMenuItemID = itemId;
    entry.mQuantity = quantity;
    int n = 1;
    for (const Slot &slot : modifiers) {
        // Slots fill from 1 in list order; a null name1 is stored as a null string.
        tabivo::setModifierSlot(
            entry, n++,
            {slot.id, QString::fromUtf8(slot.name), slot.cost, slot.name1 ? QString::fromUtf8(slot.name1) : QString()});
    }
    return entry;
}

QStringList describeCart(const QList<tabivo::OrderEntry> &cart, bool withCosts)
{
    QStringList lines;
    for (const tabivo::OrderEntry &entry : cart) {
        QStringList mods;
        for (int n = 1; n <= tabivo::OrderEntry::kModifierSlots; ++n) {
            const tabivo::ModifierSlot slot = tabivo::modifierSlot(entry, n);
            // Empty slots are skipped, so the text does not show which slot a modifier sat in.
            if (!slot.id)
                continue;
            QString text = QStringLiteral("%1:%2").arg(*slot.id).arg(slot.name);
            if (withCosts)
                text += QLatin1Char(':') + (slot.cost ? QString::number(*slot.cost) : QStringLiteral("-"));
            mods << text;
        }
        // Item 7, quantity 2, modifier 3 "Egg" at 0.5 gives "7 x2 [3:Egg:0.5]" with costs; a
        // missing item or quantity prints as 0.
        lines << QStringLiteral("%1 x%2 [%3]")
                     .arg(entry.mMenuItemID.value_or(0))
                     .arg(entry.mQuantity.value_or(0))
                     .arg(mods.join(','));
    }
    return lines;
}

} // namespace fixtures
