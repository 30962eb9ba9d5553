// The rules of the cart that do not depend on the store: when an added item merges with a line
// already in the cart, how picked modifiers are written into a line's slots, and how a slot is
// added or removed. The store's cart actions apply them to its fields.
#pragma once

#include "menu_modifier.h"
#include "order_entry.h"

#include <QList>
#include <QString>

#include <optional>

namespace tabivo::cart {

// The line rebuilt from its map form, as every slot edit leaves it (empty date-times read back as
// the 1990 default, an empty served flag as false).
OrderEntry rebuilt(const OrderEntry &entry);

// Position of a line of `entry`'s item whose modifiers (ids and names, in ascending id order)
// equal `selected`, or -1. When the cart holds a line of the item, `selected` is sorted by id in
// place, so the new line lists its modifiers in that order. An empty `selected` never matches.
int isDuplicate(const QList<OrderEntry> &cart, const OrderEntry &entry, QList<MenuModifier> &selected);

// Position of the last line of the item that carries nothing in slot 1 (no id, or an id of 0
// or less with an empty name), or nothing. A line that starts with a note is never taken.
std::optional<int> plainLineOf(const QList<OrderEntry> &cart, qint64 menuItemId);

// The line with `selected` written into slots 1 to 20 in list order (a 21st and later modifier
// is dropped); slots beyond them keep what they held. Unchanged when `selected` is empty.
OrderEntry withModifiers(const OrderEntry &entry, const QList<MenuModifier> &selected);

// Writes a modifier (`noteId` its menu id) or a note (id -1) into the first free slot; when all
// 20 are occupied the line is left as it was.
void addModifierSlot(OrderEntry &entry, const QString &name, std::optional<double> cost, qint64 noteId);

// Removes the slot at `index` (0 for slot 1) and moves the later slots down, each with its id,
// name, cost and second-language name. An index outside 0 to 19 changes nothing.
void removeModifierSlot(OrderEntry &entry, int index);

// The modifiers a line carries, one per slot with a name (empty slots are skipped, not ended at),
// with the slot's id, name and cost.
QList<MenuModifier> modifierListOf(const OrderEntry &entry);

} // namespace tabivo::cart
