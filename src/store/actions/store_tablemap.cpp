// Store actions of the table map and of entering a table: the tap's busy flag, the take-away
// slots, the table tag, and leaving the page.
#include "store_action.h"

#include <algorithm>

namespace {
// Orders carrying this table id are the take-away ones, and both ways of starting one select it as
// the current table.
constexpr qint64 kTakeAwayTableId = -100;
}

// True goes to one caller until endTableTap clears the flag; calls in between get false and change
// nothing. Whoever got true must call endTableTap on every way out, or later taps stay refused.
bool Vantro15Store::beginTableTap()
{
    if (m_bTableTap)
        return false;
    StoreAction action(*this);
    assign(m_bTableTap, true, &Vantro15Store::bTableTapChanged);
    return true;
}

void Vantro15Store::endTableTap()
{
    StoreAction action(*this);
    assign(m_bTableTap, false, &Vantro15Store::bTableTapChanged);
}

void Vantro15Store::setSelectTableId(std::optional<qint64> tableId)
{
    StoreAction action(*this);
    assign(m_selectTableId, tableId, &Vantro15Store::selectTableIdChanged);
}

void Vantro15Store::setFetchOrder(bool value)
{
    StoreAction action(*this);
    assign(m_bFetchOrder, value, &Vantro15Store::bFetchOrderChanged);
}

void Vantro15Store::openTakeAwaySlot(int slot)
{
    StoreAction action(*this);
    assign(m_selectTableId, std::optional<qint64>(kTakeAwayTableId), &Vantro15Store::selectTableIdChanged);
    // Slot numbers count only among take-away orders, so the table id is tested as well as the
    // slot.
    const auto held = std::find_if(m_orderMasters.cbegin(), m_orderMasters.cend(), [&](const tabivo::OrderMaster &o) {
        return o.mTAID == slot && o.mTableID == kTakeAwayTableId;
    });
    tabivo::OrderMaster order = tabivo::OrderMaster::blank();
    QList<tabivo::OrderEntry> entries;
    if (held != m_orderMasters.cend()) {
        order = *held;
        // Two empty ids would compare equal, so the entry's id is tested for presence first;
        // otherwise an order without an id would collect every entry without one.
        for (const tabivo::OrderEntry &entry : m_orderEntries)
            if (entry.mOrderID && entry.mOrderID == order.mOrderID)
                entries.append(entry);
    } else {
        order.mTAID = slot;
    }
    // The status is cleared on the copy that becomes the current order; the one in m_orderMasters
    // keeps its own.
    order.mTAStatus = 0;
    m_currentOrderMaster = order;
    m_currentOrderEntries = entries;
    m_newOrderEntries = {};
    // This comes after the table and order are set because currentPlace() takes no arguments and
    // can only go by the store's state.
    restoreCart(currentPlace());
    currentOrderChanged();
}

void Vantro15Store::newTakeAwayOrder()
{
    StoreAction action(*this);
    assign(m_selectTableId, std::optional<qint64>(kTakeAwayTableId), &Vantro15Store::selectTableIdChanged);
    tabivo::OrderMaster order = tabivo::OrderMaster::blank();
    // Status 1 sets this apart from a slot opened above, which gets 0. No slot number is given:
    // mTAID stays as blank() leaves it.
    order.mTAStatus = 1;
    m_currentOrderMaster = order;
    m_currentOrderEntries = {};
    m_newOrderEntries = {};
    restoreCart(currentPlace());
    currentOrderChanged();
}

void Vantro15Store::setCurrentTableTag(const QString &tag)
{
    if (!m_currentOrderMaster)
        return;
    StoreAction action(*this);
    // The tag is written into the order directly, without assign, so the change has to be
    // announced by hand.
    m_currentOrderMaster->mTableTag = tag;
    notify(&Vantro15Store::currentOrderMasterChanged);
}

void Vantro15Store::leaveTablePage()
{
    if (!m_keepLogIn)
        signOut();
}

void Vantro15Store::setNow(const QDateTime &now)
{
    StoreAction action(*this);
    assign(m_now, now, &Vantro15Store::nowChanged);
}
