/*
 * Cuts the setting text once and picks fields by fixed position, so a short or empty text gives
 * empty or default fields instead of an error.
 */
#include "store_setting_text.h"

namespace tabivo {
namespace {

QStringList partRange(const QStringList &parts, int first, int last)
{
    QStringList range;
    // Both ends are included, so 18 to 21 gives four entries, with empty texts for parts beyond
    // the end.
    for (int index = first; index <= last; ++index)
        range.append(parts.value(index));
    return range;
}

} // namespace

StoreSettingParts splitStoreSetting(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('|'));
    StoreSettingParts result;
    result.languageNames = partRange(parts, 18, 21);
    result.useCustomerCount = parts.value(25) == QLatin1String("1");
    if (parts.size() > 33) {
        result.printNames = partRange(parts, 90, 101);
        result.prefixModifier = partRange(parts, 119, 124);
    }
    result.prefixModifier.append(QStringLiteral("All"));
    return result;
}

} // namespace tabivo
