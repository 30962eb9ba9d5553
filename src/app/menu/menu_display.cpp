/*
 * Works out the words and tile shapes for menu items from the arguments alone. Names and
 * descriptions share one rule for picking a language column, and prices are written the same way
 * whatever the locale.
 */
#include "menu_display.h"

#include <QLocale>

#include <cmath>

namespace tabivo::menu {

namespace {

// The result refers to one of the arguments, so they must outlive its use; both callers copy it
// into the QString they return.
const QString &pickColumn(const QString &fallback, LanguageType language, const QString &one, const QString &two,
                          const QString &three)
{
    const QString *chosen = &fallback;
    switch (language) {
    case LanguageType::name1: chosen = &one; break;
    case LanguageType::name2: chosen = &two; break;
    case LanguageType::name3: chosen = &three; break;
    case LanguageType::defaultName: break;
    }
    return chosen->isEmpty() ? fallback : *chosen;
}

} // namespace

QString itemName(const MenuItem &item, LanguageType language)
{
    return pickColumn(item.mName, language, item.mName1, item.mName2, item.mName3);
}

QString itemDescription(const MenuItem &item, LanguageType language)
{
    return pickColumn(item.mDescription, language, item.mDescription1, item.mDescription2, item.mDescription3);
}

QString priceText(std::optional<double> price)
{
    const double value = price.value_or(0.0);
    // Infinity and NaN have no decimal form and would otherwise get ".0" appended.
    if (!std::isfinite(value))
        return QString::number(value);
    // 'g' with the round-trip precision gives the shortest form that reads back exactly.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // 1e+20 would otherwise stay in exponent form and end up as "1e+20.0".
    if (text.contains(u'e')) // very large or small values: write them out in full
        text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

qint64 pictureTag(qint64 itemId, qint64 groupId)
{
    return itemId + groupId;
}

int pictureColumns(double width, double height)
{
    // A square window counts as landscape.
    return height > width ? 3 : 4;
}

double pictureTileRatio(double shortestSide, bool posMode)
{
    // The limits belong to the band above them: 600 already gives 0.9, and 700 gives 0.7 or 1.2.
    // Only that last band looks at posMode.
    if (shortestSide < 600)
        return 0.7;
    if (shortestSide < 700)
        return 0.9;
    return posMode ? 0.7 : 1.2;
}

double staffTileRatio(double shortestSide, bool posMode)
{
    // Same bands as the picture tiles: 650 gives 1.5, and 700 gives 1.8 in POS mode.
    if (shortestSide < 600)
        return 1.0;
    if (shortestSide < 700)
        return 1.5;
    return posMode ? 1.8 : 1.5;
}

QString accessibleItemName(const QString &name, const QString &price)
{
    return name + QStringLiteral(", ") + price;
}

} // namespace tabivo::menu
