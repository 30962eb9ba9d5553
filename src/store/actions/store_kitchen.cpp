// Kitchen lists and service: the kitchen update the order handlers end with, and the kitchen's
// own actions (serving entries, checking orders off, the change alert, the followed printers).
#include "console.h"
#include "kitchen_update.h"
#include "notification_service.h"
#include "served_recall.h"
#include "service_rules.h"
#include "store_action.h"

#include <QPointer>

using tabivo::OrderEntry;
using tabivo::OrderMaster;
using tabivo::printLine;
namespace kitchen = tabivo::kitchen;

namespace {

// Returns the last match and the number of matches, so the caller can tell a unique entry from a
// repeated one: an ID at positions 2 and 5 gives 5 with a count of 2, an unknown ID gives -1 with
// 0.
qsizetype indexOfEntry(const QList<OrderEntry> &entries, const tabivo::fields::Int &entryId, int *count)
{
    qsizetype found = -1;
    *count = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].mOrderEntryID == entryId) {
            found = i;
            ++*count;
        }
    }
    return found;
}

} // namespace

void Vantro15Store::setNotificationService(tabivo::NotificationService *service)
{
    m_notificationService = service;
}

// Moves the lists out to spare a copy. The members hold nothing usable afterwards, so each caller
// has to move the lists back before anything else reads them.
kitchen::KitchenLists Vantro15Store::takeKitchenLists()
{
    return kitchen::KitchenLists{std::move(m_kitchenOrders), std::move(m_kitchenOrderDetails)};
}

// Second half of an update begun with takeKitchenLists: puts the lists back first, then raises the
// alerts, so whoever reacts to an alert finds the new lists in place.
void Vantro15Store::applyKitchenUpdate(kitchen::KitchenLists lists, const kitchen::Announcement &announcement)
{
    m_kitchenOrders = std::move(lists.orders);
    m_kitchenOrderDetails = std::move(lists.details);
    notify(&Vantro15Store::kitchenOrdersChanged);
    notify(&Vantro15Store::kitchenOrderDetailsChanged);
    // Tests whether the update reached a verdict, not what it was. A verdict of false lowers both
    // flags; without one they stay as they are.
    if (announcement.changed) {
        assign(m_activeNewOrderSound, *announcement.changed, &Vantro15Store::activeNewOrderSoundChanged);
        assign(m_bShowOrderChange, *announcement.changed, &Vantro15Store::bShowOrderChangeChanged);
    }
    // Without a service from setNotificationService the message is dropped, while the lists and
    // flags are still updated.
    if (announcement.notification && m_notificationService) {
        m_notificationService->show(tabivo::Notification{0, announcement.notification->title,
                                                         announcement.notification->body, QStringLiteral("item x")});
    }
    // Set back after every update that raised it, so the next update compares again.
    assign(m_activeNewOrderSound, false, &Vantro15Store::activeNewOrderSoundChanged);
}

// Rebuilds the kitchen lists from all order entries. The filter is made anew on each call, so a
// changed printer, menu or table assignment takes effect with the next update.
void Vantro15Store::updateKitchenList()
{
    StoreAction action(*this);
    const kitchen::KitchenFilter filter(m_printList, m_menuItems, m_assignAllTable, m_assignedTable);
    kitchen::KitchenLists lists = takeKitchenLists();
    const kitchen::Announcement announcement = kitchen::fullUpdate(
        lists, m_orderEntries, {filter, m_orderMasters, m_tableMasters, m_assignAllTable, m_activeNewOrderSound});
    applyKitchenUpdate(std::move(lists), announcement);
}

// Same course as updateKitchenList, but works from one pushed order and its entries instead of the
// whole entry list.
void Vantro15Store::updateKitchenListById(const OrderMaster &pushed, const QList<OrderEntry> &pushedEntries)
{
    StoreAction action(*this);
    const kitchen::KitchenFilter filter(m_printList, m_menuItems, m_assignAllTable, m_assignedTable);
    kitchen::KitchenLists lists = takeKitchenLists();
    const kitchen::Announcement announcement =
        kitchen::updateById(lists, pushed, pushedEntries,
                            {filter, m_orderMasters, m_tableMasters, m_assignAllTable, m_activeNewOrderSound});
    applyKitchenUpdate(std::move(lists), announcement);
}

// A removal announces nothing, so the lists are put back here directly and not through
// applyKitchenUpdate, whose last step would also reset the sound flag.
void Vantro15Store::removeKitchenOrderById(qint64 orderId)
{
    StoreAction action(*this);
    kitchen::KitchenLists lists = takeKitchenLists();
    kitchen::removeById(lists, orderId);
    m_kitchenOrders = std::move(lists.orders);
    m_kitchenOrderDetails = std::move(lists.details);
    notify(&Vantro15Store::kitchenOrdersChanged);
    notify(&Vantro15Store::kitchenOrderDetailsChanged);
}

// Marks the entries in the local kitchen list and then sends the request. The connection is
// settled before the marking, so that rows do not show as served when nothing could be sent. The
// entries are taken by value because they are needed after the first wait.
QCoro::Task<void> Vantro15Store::setServeOrder(QList<OrderEntry> entries, bool isServed)
{
    QPointer<Vantro15Store> self(this);
    if (!checkConnection()) {
        co_await startConnect();
        if (!self)
            co_return;
        // The end of startConnect does not prove a connection, so the state is asked again before
        // the list is touched.
        if (!checkConnection()) {
            reportNotSent(QStringLiteral("setServeOrder"));
            co_return;
        }
    }
    // The maps carry each entry's served flag as it was before this change.
    tabivo::json::Array args = tabivo::service::serveOrderArguments(entries, isServed);
    // Comes after the arguments are built, since it overwrites the flags they carry. A false
    // result means an entry was not found exactly once, and no request goes out.
    if (!markServed(entries, isServed))
        co_return;
    tabivo::noteServedHere(*this, entries, isServed);
    // Named first: GCC 12 may destroy temporaries of a co_await expression twice.
    const QString method = QStringLiteral("setServeOrder");
    QCoro::Task<void> request = invokeRequest(method, std::move(args));
    co_await request;
}

bool Vantro15Store::markServed(const QList<OrderEntry> &entries, bool isServed)
{
    StoreAction action(*this);
    for (const OrderEntry &entry : entries) {
        int count = 0;
        const qsizetype index = indexOfEntry(m_kitchenOrderDetails, entry.mOrderEntryID, &count);
        // Zero matches leave nothing to mark, and with two or more it is unclear which row is
        // meant, so only a count of one is accepted.
        if (count != 1) {
            printLine(QStringLiteral("****** setServeOrder ERROR entry %1 is %2 times in the kitchen list")
                          .arg(entry.mOrderEntryID.value_or(0))
                          .arg(count));
            return false;
        }
        m_kitchenOrderDetails[index].mIsServed = isServed;
        notify(&Vantro15Store::kitchenOrderDetailsChanged);
    }
    return true;
}

// Turns the view's IDs into entry copies for setServeOrder. IDs that are no longer in the kitchen
// list are left out, and the first match is taken for each ID.
void Vantro15Store::serveKitchenEntries(const QVariantList &orderEntryIds, bool isServed)
{
    QList<OrderEntry> entries;
    for (const QVariant &id : orderEntryIds) {
        for (const OrderEntry &entry : m_kitchenOrderDetails) {
            if (entry.mOrderEntryID == id.toLongLong()) {
                entries.append(entry);
                break;
            }
        }
    }
    // The task is not awaited: it runs up to its first wait at once and goes on by itself after
    // this method returns.
    setServeOrder(std::move(entries), isServed);
}

void Vantro15Store::orderChecked(int index)
{
    // The index comes from the view and the list can shrink with a push, so a position outside it
    // is ignored.
    if (index < 0 || index >= m_kitchenOrders.size())
        return;
    StoreAction action(*this);
    m_kitchenOrders[index].mIsPrinted = true;
    notify(&Vantro15Store::kitchenOrdersChanged);
}

// Counterpart to applyKitchenUpdate, which resets only the sound flag: the change alert stays up
// until it is dismissed here or an update reports no change.
void Vantro15Store::switchShowAlert()
{
    StoreAction action(*this);
    assign(m_bShowOrderChange, false, &Vantro15Store::bShowOrderChangeChanged);
}

void Vantro15Store::setPrintSetting(int index, bool value)
{
    if (index < 0 || index >= m_printList.size())
        return;
    StoreAction action(*this);
    // Switches are kept as the texts "true" and "false", one per printer: index 2 with true turns
    // the third text into "true". The whole list is then stored, and the kitchen filter picks it
    // up at the next update.
    QStringList printers = m_printList;
    printers[index] = value ? QStringLiteral("true") : QStringLiteral("false");
    assign(m_printList, printers, &Vantro15Store::printListChanged);
    m_preferences.write(QStringLiteral("printList"), m_printList);
}
