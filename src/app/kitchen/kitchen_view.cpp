/*
 * Answers two questions about a tile from the arguments alone: with totals 3 and 3 the bell is
 * disabled, with 4 and 3 it is not.
 */
#include "kitchen_view.h"

#include "console.h"

namespace tabivo::kitchen {

bool KitchenView::drawerBellDisabled(int total, int rememberedTotal) const
{
    if (total != rememberedTotal && total >= 1)
        return false;
    printLine(QStringLiteral("disable bell"));
    return true;
}

QString KitchenView::tileState(bool checked, bool seenAny) const
{
    if (checked)
        return QStringLiteral("opened");
    return seenAny ? QStringLiteral("changed") : QStringLiteral("new");
}

} // namespace tabivo::kitchen
