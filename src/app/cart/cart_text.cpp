/*
 * Builds the shown and spoken texts from a line's fields alone, with one price format for all of
 * them. A missing quantity or price counts as 0.
 */
#include "cart_text.h"

#include <QLocale>

namespace tabivo::cart {

QString priceText(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // The test for "e" spares exponent forms such as "1e+20", and the test for "n" spares "nan"
    // and "inf"; a ".0" would spoil them.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('n')))
        text += QStringLiteral(".0");
    return text;
}

QString lineTitle(const OrderEntry &line, LanguageType language)
{
    if (language == LanguageType::name1 && !line.mMenuItemName1.isEmpty())
        return line.mMenuItemName1;
    return line.mMenuItemName;
}

QString lineSubtitle(const OrderEntry &line)
{
    return QStringLiteral("qty: ") + priceText(line.mQuantity.value_or(0)) + QStringLiteral("     each:$")
        + priceText(line.mPrice.value_or(0));
}

QString lineDescription(const QString &title, const OrderEntry &line, bool sent, const QStringList &modifierTexts)
{
    // The cast drops the decimals, so a quantity of 2.0 is read out as "quantity 2".
    QStringList parts{title, QStringLiteral("quantity ") + QString::number(qint64(line.mQuantity.value_or(0))),
                      QStringLiteral("$") + priceText(line.mPrice.value_or(0)) + QStringLiteral(" each"),
                      sent ? QStringLiteral("sent") : QStringLiteral("not sent")};
    if (line.mIsVoid.value_or(false))
        parts << QStringLiteral("void");
    for (const QString &modifier : modifierTexts)
        parts << modifier;
    return parts.join(QStringLiteral(", "));
}

} // namespace tabivo::cart
