// One thing the screen audit found on a rendered screen.
#pragma once

#include <QString>

namespace audit {

struct Finding
{
    QString kind; // "text-box", "contrast", "touch-size", ...
    QString page; // the screen as the run names it ("cart-lines", "kitchen-by-order")
    QString size; // "phone" (390x844) or "tablet" (1280x800)
    QString theme; // "light" or "dark"
    QString item; // object name path or text of the item
    QString figure; // what was measured ("2.21:1 (needs 4.5:1)")

    QString line() const
    {
        return QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6").arg(kind, size, theme, page, item, figure);
    }
};

} // namespace audit
