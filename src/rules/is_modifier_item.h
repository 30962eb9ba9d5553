// The leading icon of a cart line: lines that carry a modifier or note open a drop-down of them.
#pragma once

#include "order_entry.h"

#include <QString>

namespace tabivo::util {

struct LineIcon
{
    QString name; // Material icon name
    int size = 35;
    QString color = QStringLiteral("#8a000000"); // black at 54 % opacity (ARGB)
};

// "arrow_drop_down_circle" when slot 1 holds an id and a name, otherwise "drag_handle".
LineIcon isModifierItem(const OrderEntry &entry);

} // namespace tabivo::util
