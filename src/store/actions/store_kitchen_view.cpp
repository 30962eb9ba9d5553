// The kitchen view's own actions: its layout switch, the seen marks its order dialog leaves, the
// serve toggle of an entry row and its hub check.
#include "console.h"
#include "store_action.h"
#include "vantro15store.h"

using tabivo::OrderEntry;

namespace {

// The result points into the given list and holds only until that list changes; null means no such
// entry.
const OrderEntry *findEntry(const QList<OrderEntry> &entries, qint64 orderEntryId)
{
    for (const OrderEntry &entry : entries) {
        if (entry.mOrderEntryID == orderEntryId)
            return &entry;
    }
    return nullptr;
}

} // namespace

void Vantro15Store::switchKitchenViewLayout()
{
    StoreAction action(*this);
    assign(m_kitchenview_isShowByOrder, !m_kitchenview_isShowByOrder, &Vantro15Store::kitchenview_isShowByOrderChanged);
}

// Uses mIsMenuItemServer as the seen mark. Entries already marked are skipped, so opening an order
// again sends no change signal.
void Vantro15Store::markOrderSeen(qint64 orderId)
{
    StoreAction action(*this);
    for (OrderEntry &entry : m_kitchenOrderDetails) {
        if (entry.mOrderID == orderId && entry.mIsMenuItemServer != true) {
            entry.mIsMenuItemServer = true;
            notify(&Vantro15Store::kitchenOrderDetailsChanged);
        }
    }
}

void Vantro15Store::popOrderDetails(bool isNested, qint64 orderEntryId)
{
    if (isNested)
        return;
    // The kitchen list is searched first because its served flag is the one the toggle has to
    // reverse.
    const OrderEntry *entry = findEntry(m_kitchenOrderDetails, orderEntryId);
    if (!entry)
        entry = findEntry(m_orderEntries, orderEntryId);
    if (!entry) {
        tabivo::printLine(QStringLiteral("****** popOrderDetails ERROR no entry %1").arg(orderEntryId));
        return;
    }
    // Copied before the call, since the pointer leads into a list that setServeOrder may change.
    const OrderEntry chosen = *entry;
    setServeOrder({chosen}, chosen.mIsServed != true);
}

void Vantro15Store::checkHubConnection()
{
    // Starts the connection without waiting for it; the view learns the outcome from
    // m_isConnected.
    if (!checkConnection())
        startConnect();
}
