// Amounts of order lines and the table's totals. Prices include the tax, so the tax of a line or
// of the total is the part of its amount that is tax, rounded to cents.
#pragma once

#include "menu_item.h"
#include "order_entry.h"

#include <QList>

namespace tabivo::totals {

// Sets the line's amount (item price x quantity + its modifiers, not rounded), its menu-item
// amount (the same) and its first tax. The item's current price counts, not the line's.
void applyLineAmounts(const MenuItem &item, OrderEntry &line);

// Sum of the amounts of the lines that are not void, sent lines first, to exactly two decimals.
double totalAmountOf(const QList<OrderEntry> &sent, const QList<OrderEntry> &cart);

// Tax contained in a total (0.0 for a zero total).
double totalTaxOf(double totalAmount);

// Whole items in the cart: each quantity truncated toward zero. A line without a quantity ends
// the count.
int newOrderCountOf(const QList<OrderEntry> &cart);

} // namespace tabivo::totals
