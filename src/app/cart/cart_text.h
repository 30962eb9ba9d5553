// The texts of the cart view: prices, a line's title and subtitle, and what a screen reader says
// about a line.
#pragma once

#include "app_type.h"
#include "order_entry.h"

#include <QString>
#include <QStringList>

namespace tabivo::cart {

// Shortest decimal form with at least one decimal digit: 2 -> "2.0", 8.95 -> "8.95".
QString priceText(double value);

// The line's name in the display language: the second name when that language is chosen and the
// line has one, else the default name.
QString lineTitle(const OrderEntry &line, LanguageType language);

// "qty: 2.0     each:$7.5"
QString lineSubtitle(const OrderEntry &line);

// "Garlic Flatbread, quantity 2, $7.5 each, not sent, with Extra cheese $2.0, note no salt"
QString lineDescription(const QString &title, const OrderEntry &line, bool sent, const QStringList &modifierTexts);

} // namespace tabivo::cart
