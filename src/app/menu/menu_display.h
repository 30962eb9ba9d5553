// How a menu item is shown wherever it appears: its name and description in the chosen language,
// its price text, the tag its picture carries from tile to dialog, and the tile shapes of the
// menu grids. Pure functions, so views and tests can feed them anything.
#pragma once

#include "app_type.h"
#include "menu_item.h"

#include <QString>

#include <optional>

namespace tabivo::menu {

// The name column chosen by `language`; `mName` when that column is empty.
QString itemName(const MenuItem &item, LanguageType language);
QString itemDescription(const MenuItem &item, LanguageType language);

// The shortest decimal that reads back as `price`, with at least one decimal digit: 12.5, 12.0.
// No price reads as 0.0.
QString priceText(std::optional<double> price);

// The picture's transition tag: the item id plus the group the menu shows.
qint64 pictureTag(qint64 itemId, qint64 groupId);

// Picture grid: 3 columns in portrait, 4 in landscape.
int pictureColumns(double width, double height);
// Width over height of a picture tile, from the window's shortest side.
double pictureTileRatio(double shortestSide, bool posMode);
// Width over height of a staff tile (4 columns), from the window's shortest side.
double staffTileRatio(double shortestSide, bool posMode);

// What a screen reader says for a dish: "Garlic Flatbread, 7.5".
QString accessibleItemName(const QString &name, const QString &price);

} // namespace tabivo::menu
