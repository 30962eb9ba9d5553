// The three ways the kitchen compares order entries. Each answers exactly what comparing the
// JSON texts of two map forms would answer, field by field and without building the maps, so a
// full update over thousands of entries stays cheaper than reading the push it follows.
#pragma once

#include "order_entry.h"

#include <QList>

namespace tabivo::kitchen {

// Every field, as `toMap` writes it.
bool sameMap(const OrderEntry &a, const OrderEntry &b);

// Every field the POS server sends: all but the kitchen's own seen mark ("isMenuItemServer").
bool sameServerMap(const OrderEntry &a, const OrderEntry &b);

// Every field but the two service flags ("isServed", "isMenuItemServer"), as `toCompareMap`.
bool sameCompareMap(const OrderEntry &a, const OrderEntry &b);

// The normalised form: also ignores "lastEditTime" and "servedTime", which the POS server moves
// without the kitchen's work changing.
bool sameNormalised(const OrderEntry &a, const OrderEntry &b);

// Element by element, in list order (a change of order counts as a change).
bool sameNormalisedLists(const QList<const OrderEntry *> &a, const QList<const OrderEntry *> &b);
bool sameServerMapLists(const QList<const OrderEntry *> &a, const QList<const OrderEntry *> &b);

} // namespace tabivo::kitchen
