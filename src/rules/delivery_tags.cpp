/*
 * Finds and replaces the delivery company named in a table tag by plain, case-sensitive text
 * search over one shared list.
 */
#include "delivery_tags.h"

namespace tabivo::delivery {

const QStringList &companies()
{
    static const QStringList list{
        QStringLiteral("Uber Eats"), QStringLiteral("Menulog"),     QStringLiteral("Deliveroo"), QStringLiteral("EASI"),
        QStringLiteral("DoorDash"),  QStringLiteral("HungryPanda"), QStringLiteral("Other")};
    return list;
}

QString companyInTag(const QString &tag)
{
    QString chosen;
    // There is no early exit, so a later company in the list overrides an earlier one.
    for (const QString &company : companies())
        if (tag.contains(company))
            chosen = company;
    return chosen;
}

QString tagWithCompany(const QString &tag, const QString &company)
{
    QString mark = QLatin1Char('#') + company + QLatin1Char(' ');
    if (tag.isEmpty())
        return mark;
    QString edited = tag;
    for (const QString &named : companies()) {
        if (!edited.contains(named))
            continue;
        // The marked form goes first; removing the bare name first would leave its "#" behind in
        // the tag.
        edited.remove(QLatin1Char('#') + named);
        edited.remove(named);
    }
    return edited + mark;
}

} // namespace tabivo::delivery
