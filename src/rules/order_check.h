// Whether the lines of a send that ended without an answer reached the POS server: each line the
// send carried is looked for among the order's entries that the POS server did not hold when the
// send began. Lines are compared as a person would read them (dish, quantity, modifiers and
// note), never by the ids the server assigns; where the POS server keeps the time a line entered
// a cart, that time must match too, so the same dish added by another device is not taken for ours.
#pragma once

#include "order_entry.h"

#include <QList>
#include <QSet>

namespace tabivo::sending {

// The same ordered line: same dish, quantity, note and occupied modifier slots, and the same
// cart time unless either side has none.
bool sameOrderedLine(const OrderEntry &ours, const OrderEntry &onPos);

struct CheckResult
{
    QList<OrderEntry> found; // our lines, as we hold them, that the POS server has
    QList<OrderEntry> missing; // our lines it does not have
};

// Each POS entry stands for at most one of our lines; entries whose ids are in `knownBefore`
// (held by the POS server before the send) stand for none.
CheckResult findOnPos(const QList<OrderEntry> &sent, const QList<OrderEntry> &posEntries,
                      const QSet<qint64> &knownBefore);

// The ids of entries the POS server holds, for `knownBefore`.
QSet<qint64> entryIds(const QList<OrderEntry> &entries);

} // namespace tabivo::sending
