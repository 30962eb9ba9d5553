// The modifiers of a cart line for display, in slot order.
#pragma once

#include "menu_modifier.h"
#include "order_entry.h"

#include <QList>

#include <optional>

class Vantro15Store;

namespace tabivo::util {

// Nothing for no line. Otherwise one modifier per slot up to the first free slot: the menu's own
// modifier when the menu still has one with the slot's id, else a stand-in with id -1 and the
// slot's name and cost (a note, or a modifier taken off the menu).
std::optional<QList<MenuModifier>> bindModifiers(const Vantro15Store &store, const std::optional<OrderEntry> &entry);

} // namespace tabivo::util
