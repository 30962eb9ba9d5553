// What the kitchen view shows, worked out from the store's lists as plain values: one tile per
// kitchen order, one row per entry, one history card per order. The list models of this folder
// hold these rows and patch their views with them; tests check them without any QML.
#pragma once

#include "app_type.h"
#include "date_time.h"
#include "menu_item.h"
#include "order_entry.h"
#include "order_master.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tabivo::kitchen {

using TableNameOf = std::function<QString(std::optional<qint64> tableId)>;

// One kitchen order as a tile: its waiting entries W (not served) and its total T (the sum of
// the quantities of all its entries, cut to a whole number).
struct TileRow
{
    qint64 orderId = 0;
    QString tableName;
    bool checked = false;
    // Some entry carries the seen mark: an unchecked order was opened before and has changed
    // since (else it is new).
    bool seenAny = false;
    int waiting = 0;
    int total = 0;
    // "openOrderTime" of the first waiting entry; null when nothing waits. Kept as read: the
    // instant (a time-zone lookup) is worked out only when a view asks for it.
    DateTime waitingSince;
    QList<qint64> waitingIds;
    friend bool operator==(const TileRow &, const TileRow &) = default;
};

QList<TileRow> tileRows(const QList<OrderMaster> &orders, const QList<OrderEntry> &entries,
                        const TableNameOf &tableName);

// One entry as a row of an entry list, with its modifiers' names.
struct EntryRow
{
    qint64 entryId = 0;
    qint64 orderId = 0;
    qint64 menuItemId = 0;
    QString name;
    bool served = false;
    bool seen = false;
    bool voided = false;
    int quantity = 0;
    QString tableName;
    // The entry's "openOrderTime": its elapsed-time text ticks with the shared clock.
    DateTime openTime;
    QStringList modifiers;
    friend bool operator==(const EntryRow &, const EntryRow &) = default;
};

struct EntryRowContext
{
    LanguageType language = LanguageType::defaultName;
    TableNameOf tableName; // of an order id; empty when the order has no header
};

EntryRow entryRow(const OrderEntry &entry, const EntryRowContext &context);

// The instant of a row's time for a view; invalid when null.
QDateTime instantOf(const DateTime &time);

// Which entries an entry list shows.
struct EntrySelection
{
    std::optional<qint64> orderId; // nothing: every order
    bool waitingOnly = true;
};

// The kitchen entries chosen by `selection`, in list order.
QList<OrderEntry> selectEntries(const QList<OrderEntry> &entries, const EntrySelection &selection);

// The shown state of an entry: the kitchen's own copy when the kitchen lists hold it (it carries
// the served and seen marks set here), else the copy of the full order list, else the entry.
const OrderEntry &currentEntry(const OrderEntry &entry, const QHash<qint64, const OrderEntry *> &kitchenCopies,
                               const QHash<qint64, const OrderEntry *> &orderCopies);
QHash<qint64, const OrderEntry *> entriesById(const QList<OrderEntry> &entries);

// One order of the history: every order with an entry for the kitchen, served or not.
struct HistoryCard
{
    qint64 orderId = 0;
    QString tableName;
    QString openTime; // e.g. "December 15, 2026 11:00:00 AM"
    bool waiting = false; // still among the kitchen orders
    friend bool operator==(const HistoryCard &, const HistoryCard &) = default;
};

// `kitchenEntries`: the entries of the full order list that pass the kitchen filter.
QList<HistoryCard> historyCards(const QList<OrderEntry> &kitchenEntries, const QList<OrderMaster> &orders,
                                const QList<OrderMaster> &kitchenOrders, const TableNameOf &tableName);

// The date and time as the history writes them: month name, day, year, then h:mm:ss AM/PM.
QString historyTime(const QDateTime &time);

} // namespace tabivo::kitchen
