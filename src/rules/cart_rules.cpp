/*
 * Decides whether an added item joins an existing cart line, and edits the modifier slots of a
 * line. isDuplicate() compares a line's slots with the picked modifiers, while plainLineOf()
 * covers the item without modifiers, which isDuplicate() does not match. Slots are read and
 * written through modifierSlot() and setModifierSlot(), whose numbers start at 1. Nothing is kept
 * between calls; the functions work on the lists and entries passed in.
 */
#include "cart_rules.h"

#include "modifier_slots.h"

#include <algorithm>

namespace tabivo::cart {

namespace {

// Texts compare as the records hold them: an empty name is not the same as no name.
bool sameText(const QString &a, const QString &b)
{
    // QString's == treats a null and an empty string as equal, so the null state is compared
    // separately.
    return a.isNull() == b.isNull() && a == b;
}

struct ModType
{
    int position;
    qint64 id;
    QString name;
};

// The line's modifiers for the duplicate test: every slot with an id, sorted by id.
QList<ModType> modTypesOf(const OrderEntry &line, int position)
{
    QList<ModType> mods;
    for (int n = 1; n <= OrderEntry::kModifierSlots; ++n) {
        const ModifierSlot slot = modifierSlot(line, n);
        if (slot.id)
            mods.append({position, *slot.id, slot.name});
    }
    // Both sides are sorted by id before they are compared, so slots holding 7, 3 match a pick of
    // 3, 7. The stable sort keeps slot order among equal ids. Notes take part too, and their id of
    // -1 puts them ahead of positive ids.
    std::stable_sort(mods.begin(), mods.end(), [](const ModType &a, const ModType &b) { return a.id < b.id; });
    return mods;
}

bool sameModifiers(const QList<ModType> &mods, const QList<MenuModifier> &selected)
{
    if (mods.isEmpty() || mods.size() != selected.size())
        return false;
    for (int i = 0; i < mods.size(); ++i) {
        if (selected[i].mMenuModifierID != mods[i].id || !sameText(selected[i].mName, mods[i].name))
            return false;
    }
    return true;
}

} // namespace

OrderEntry rebuilt(const OrderEntry &entry)
{
    return OrderEntry::fromJson(entry.toMap());
}

int isDuplicate(const QList<OrderEntry> &cart, const OrderEntry &entry, QList<MenuModifier> &selected)
{
    for (int p = 0; p < cart.size(); ++p) {
        if (cart[p].mMenuItemID != entry.mMenuItemID)
            continue;
        const QList<ModType> mods = modTypesOf(cart[p], p);
        // Sorting waits until a line of the same item turns up, so without one the caller's list
        // keeps its picking order.
        std::stable_sort(selected.begin(), selected.end(), [](const MenuModifier &a, const MenuModifier &b) {
            return a.mMenuModifierID < b.mMenuModifierID;
        });
        if (sameModifiers(mods, selected))
            return p;
    }
    return -1;
}

std::optional<int> plainLineOf(const QList<OrderEntry> &cart, qint64 menuItemId)
{
    for (int p = int(cart.size()) - 1; p >= 0; --p) {
        const OrderEntry &line = cart[p];
        if (line.mMenuItemID != menuItemId)
            continue;
        // A note in slot 1 has id -1 but also a text, so it fails the name test and its line is
        // passed over.
        const bool noModifier = !line.mMod1ID || (*line.mMod1ID <= 0 && sameText(line.mMod1Name, QStringLiteral("")));
        if (noModifier)
            return p;
    }
    return std::nullopt;
}

OrderEntry withModifiers(const OrderEntry &entry, const QList<MenuModifier> &selected)
{
    if (selected.isEmpty())
        return entry;
    OrderEntry line = entry;
    // With 23 picked modifiers, count is 20 and the last three are not written.
    const int count = std::min<int>(int(selected.size()), OrderEntry::kModifierSlots);
    for (int i = 0; i < count; ++i) {
        const MenuModifier &m = selected[i];
        setModifierSlot(line, i + 1, {m.mMenuModifierID, m.mName, m.mPrice, m.mName1});
    }
    return rebuilt(line);
}

void addModifierSlot(OrderEntry &entry, const QString &name, std::optional<double> cost, qint64 noteId)
{
    const std::optional<int> free = firstFreeSlot(entry);
    if (!free)
        return;
    // A note or a modifier added here has no second-language name; a stale one left in the free
    // slot would reach the kitchen under the new text.
    setModifierSlot(entry, *free, {noteId, name, cost, QString()});
}

void removeModifierSlot(OrderEntry &entry, int index)
{
    if (index < 0 || index >= OrderEntry::kModifierSlots)
        return;
    // Each step copies the slot above into the current one. With A, B, C in slots 1 to 3 and index
    // 0, B goes to slot 1, C to slot 2 and the empty slot 4 to slot 3, where the loop stops.
    // Copying before the break is what clears the last slot; slots beyond the first gap stay where
    // they are.
    for (int k = index + 1; k <= OrderEntry::kModifierSlots; ++k) {
        const ModifierSlot next = modifierSlot(entry, k + 1); // slot 21 reads as empty
        setModifierSlot(entry, k, next);
        if (!next.id || next.name.isEmpty())
            break;
    }
}

QList<MenuModifier> modifierListOf(const OrderEntry &entry)
{
    QList<MenuModifier> modifiers;
    for (int n = 1; n <= OrderEntry::kModifierSlots; ++n) {
        const ModifierSlot slot = modifierSlot(entry, n);
        // Only the name decides here, so a slot with a name but no id is still listed, unlike in
        // ModifierSlot::occupied().
        if (slot.name.isEmpty())
            continue;
        MenuModifier modifier;
        modifier.mMenuModifierID = slot.id;
        modifier.mName = slot.name;
        modifier.mPrice = slot.cost;
        modifiers.append(modifier);
    }
    return modifiers;
}

} // namespace tabivo::cart
