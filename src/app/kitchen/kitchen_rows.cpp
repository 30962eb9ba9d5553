/*
 * Turns the store's order and entry lists into the plain rows the list models show. Orders and
 * entries are joined by order id through hashes, and the results are then built in list order, so
 * the output follows the order of its input. Nothing is kept between calls. Missing ids and
 * quantities are read as 0 in the rows, and a mark counts as set only when it equals true.
 */
#include "kitchen_rows.h"

#include "modifier_slots.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <cmath>

namespace tabivo::kitchen {

namespace {

struct OrderTally
{
    double total = 0;
    TileRow row;
};

// Cuts toward zero: 2.9 gives 2 and -2.9 gives -2. The value must fit an int.
int wholeNumber(double value)
{
    return int(std::trunc(value));
}

} // namespace

QDateTime instantOf(const DateTime &time)
{
    return time.isNull() ? QDateTime() : time.toQDateTime();
}

// Every order gets a tally first, so one without entries still becomes a tile, and an entry of an
// order outside the list is skipped. Entries of quantity 1.5 (served), 2 and 0.4 give total 3
// (3.9, cut once at the end) and waiting 2.
QList<TileRow> tileRows(const QList<OrderMaster> &orders, const QList<OrderEntry> &entries,
                        const TableNameOf &tableName)
{
    QHash<qint64, OrderTally> tallies;
    tallies.reserve(orders.size());
    for (const OrderMaster &order : orders)
        tallies.insert(order.mOrderID.value_or(0), {});
    for (const OrderEntry &entry : entries) {
        const auto found = tallies.find(entry.mOrderID.value_or(0));
        if (found == tallies.end())
            continue;
        found->total += entry.mQuantity.value_or(0);
        found->row.seenAny = found->row.seenAny || entry.mIsMenuItemServer == true;
        if (entry.mIsServed == true)
            continue;
        // The empty id list marks the first waiting entry, so this test must come before the
        // append below.
        if (found->row.waitingIds.isEmpty())
            found->row.waitingSince = entry.mOpenOrderTime;
        found->row.waitingIds.append(entry.mOrderEntryID.value_or(0));
    }
    QList<TileRow> rows;
    rows.reserve(orders.size());
    for (const OrderMaster &order : orders) {
        TileRow row = tallies.value(order.mOrderID.value_or(0)).row;
        row.orderId = order.mOrderID.value_or(0);
        row.tableName = tableName(order.mTableID);
        row.checked = order.mIsPrinted == true;
        row.waiting = int(row.waitingIds.size());
        row.total = wholeNumber(tallies.value(row.orderId).total);
        rows.append(std::move(row));
    }
    return rows;
}

EntryRow entryRow(const OrderEntry &entry, const EntryRowContext &context)
{
    EntryRow row;
    row.entryId = entry.mOrderEntryID.value_or(0);
    row.orderId = entry.mOrderID.value_or(0);
    row.menuItemId = entry.mMenuItemID.value_or(0);
    const bool useName1 = context.language == LanguageType::name1 && !entry.mMenuItemName1.isEmpty();
    row.name = useName1 ? entry.mMenuItemName1 : entry.mMenuItemName;
    row.served = entry.mIsServed == true;
    row.seen = entry.mIsMenuItemServer == true;
    row.voided = entry.mIsVoid == true;
    row.quantity = wholeNumber(entry.mQuantity.value_or(0));
    // Calling an empty std::function throws, so a context without a lookup gives an empty name
    // instead.
    row.tableName = context.tableName ? context.tableName(entry.mOrderID) : QString();
    row.openTime = entry.mOpenOrderTime;
    // The slots are filled from the first; a free one ends the list, and whatever name stays
    // behind it is left over from a modifier taken off (as the cart reads them).
    for (int n = 1; n <= OrderEntry::kModifierSlots; ++n) {
        const ModifierSlot slot = modifierSlot(entry, n);
        if (!slot.occupied())
            break;
        row.modifiers.append(slot.name);
    }
    return row;
}

QList<OrderEntry> selectEntries(const QList<OrderEntry> &entries, const EntrySelection &selection)
{
    QList<OrderEntry> chosen;
    for (const OrderEntry &entry : entries) {
        if (selection.orderId && entry.mOrderID != selection.orderId)
            continue;
        if (selection.waitingOnly && entry.mIsServed == true)
            continue;
        chosen.append(entry);
    }
    return chosen;
}

// The pointers lead into `entries`: that list must outlive the hash and stay unmodified. Entries
// without an id are left out, and of two with the same id the later wins.
QHash<qint64, const OrderEntry *> entriesById(const QList<OrderEntry> &entries)
{
    QHash<qint64, const OrderEntry *> byId;
    byId.reserve(entries.size());
    for (const OrderEntry &entry : entries) {
        if (entry.mOrderEntryID)
            byId.insert(*entry.mOrderEntryID, &entry);
    }
    return byId;
}

// May return a reference to `entry` itself, so the result must not outlive the argument or the
// lists behind the hashes.
const OrderEntry &currentEntry(const OrderEntry &entry, const QHash<qint64, const OrderEntry *> &kitchenCopies,
                               const QHash<qint64, const OrderEntry *> &orderCopies)
{
    const qint64 id = entry.mOrderEntryID.value_or(0);
    if (const OrderEntry *copy = kitchenCopies.value(id))
        return *copy;
    if (const OrderEntry *copy = orderCopies.value(id))
        return *copy;
    return entry;
}

QList<HistoryCard> historyCards(const QList<OrderEntry> &kitchenEntries, const QList<OrderMaster> &orders,
                                const QList<OrderMaster> &kitchenOrders, const TableNameOf &tableName)
{
    QHash<qint64, const OrderMaster *> headers;
    for (const OrderMaster &order : orders) {
        // insert() replaces an existing value, so this check is what keeps the first header of an
        // id.
        if (!headers.contains(order.mOrderID.value_or(0)))
            headers.insert(order.mOrderID.value_or(0), &order);
    }
    QSet<qint64> waiting;
    for (const OrderMaster &order : kitchenOrders)
        waiting.insert(order.mOrderID.value_or(0));
    QList<HistoryCard> cards;
    QSet<qint64> carded;
    for (const OrderEntry &entry : kitchenEntries) {
        const qint64 orderId = entry.mOrderID.value_or(0);
        const OrderMaster *header = headers.value(orderId);
        // Entries of orders 7, 9 and 7 give cards 7 and 9; an order without a header gets none.
        if (!header || carded.contains(orderId))
            continue;
        carded.insert(orderId);
        const QDateTime opened = header->mOpenOrderTime.isNull() ? QDateTime() : header->mOpenOrderTime.toQDateTime();
        cards.append({orderId, tableName(header->mTableID), historyTime(opened), waiting.contains(orderId)});
    }
    return cards;
}

// The fixed locale keeps month names and AM/PM in English whatever the device's language; 15:05:09
// is written as 3:05:09 PM.
QString historyTime(const QDateTime &time)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(time, QStringLiteral("MMMM d, yyyy h:mm:ss AP"));
}

} // namespace tabivo::kitchen
