/*
 * Pairs the lines of a send with entries on the POS server to tell which arrived. findOnPos()
 * first sets aside entries known before the send, then gives each sent line the first remaining
 * entry that sameOrderedLine() accepts. entryIds() builds the set of known ids, so it has to be
 * taken from the entries held before the send began.
 */
#include "order_check.h"

#include "modifier_slots.h"

namespace tabivo::sending {

namespace {

bool hasCartTime(const fields::Date &time)
{
    // The default date-time stands for no time at all, so it must not count as a mismatch.
    return !time.isNull() && time != defaultDateTime();
}

bool sameModifiers(const OrderEntry &a, const OrderEntry &b)
{
    for (int n = 1; n <= OrderEntry::kModifierSlots; ++n) {
        const ModifierSlot x = modifierSlot(a, n), y = modifierSlot(b, n);
        if (x.occupied() != y.occupied())
            return false;
        if (!x.occupied())
            return true; // slots after the first free one are not read
        // A missing cost equals 0.0, so a free modifier matches whether or not its cost was filled
        // in.
        if (x.id != y.id || x.name != y.name || x.cost.value_or(0.0) != y.cost.value_or(0.0))
            return false;
    }
    return true;
}

} // namespace

bool sameOrderedLine(const OrderEntry &ours, const OrderEntry &onPos)
{
    if (ours.mMenuItemID != onPos.mMenuItemID || ours.mQuantity.value_or(0.0) != onPos.mQuantity.value_or(0.0))
        return false;
    if (ours.mNote.isEmpty() != onPos.mNote.isEmpty() || (!ours.mNote.isEmpty() && ours.mNote != onPos.mNote))
        return false;
    if (hasCartTime(ours.mOpenOrderTime) && hasCartTime(onPos.mOpenOrderTime)
        && ours.mOpenOrderTime != onPos.mOpenOrderTime)
        return false;
    return sameModifiers(ours, onPos);
}

CheckResult findOnPos(const QList<OrderEntry> &sent, const QList<OrderEntry> &posEntries,
                      const QSet<qint64> &knownBefore)
{
    QList<const OrderEntry *> candidates;
    // An entry without an id cannot be recognised as known, so it stays a candidate.
    for (const OrderEntry &entry : posEntries)
        if (!entry.mOrderEntryID || !knownBefore.contains(*entry.mOrderEntryID))
            candidates.append(&entry);
    CheckResult result;
    for (const OrderEntry &line : sent) {
        const auto match = std::find_if(candidates.begin(), candidates.end(),
                                        [&](const OrderEntry *entry) { return sameOrderedLine(line, *entry); });
        if (match == candidates.end()) {
            result.missing.append(line);
            continue;
        }
        // A matched entry is used up: if two equal lines were sent and the server has one, the
        // first is found and the second is missing.
        candidates.erase(match);
        result.found.append(line);
    }
    return result;
}

QSet<qint64> entryIds(const QList<OrderEntry> &entries)
{
    QSet<qint64> ids;
    for (const OrderEntry &entry : entries)
        if (entry.mOrderEntryID)
            ids.insert(*entry.mOrderEntryID);
    return ids;
}

} // namespace tabivo::sending
