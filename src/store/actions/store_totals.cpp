// Line amounts and the computed totals of the table's order (sent lines and cart together).
#include "order_totals.h"
#include "store_action.h"

// The amounts are written into the caller's entry; the store itself is not changed.
void Vantro15Store::getTotalAmountTax(const tabivo::MenuItem &item, tabivo::OrderEntry &entry) const
{
    tabivo::totals::applyLineAmounts(item, entry);
}

QList<tabivo::OrderEntry> Vantro15Store::totalOrderEntries() const
{
    // Sent lines come first, then the cart, in a new list: editing it changes neither source.
    return m_currentOrderEntries + m_newOrderEntries;
}

double Vantro15Store::totalAmount() const
{
    return tabivo::totals::totalAmountOf(m_currentOrderEntries, m_newOrderEntries);
}

double Vantro15Store::totalTaxAmount() const
{
    // Tax is worked out from the order's total, not added up from the lines.
    return tabivo::totals::totalTaxOf(totalAmount());
}

int Vantro15Store::getNewOrderCount() const
{
    return tabivo::totals::newOrderCountOf(m_newOrderEntries);
}

void Vantro15Store::currentEntriesChanged()
{
    notify(&Vantro15Store::currentOrderEntriesChanged);
    // The totals are computed from these entries on each call, so a change of entries is a change
    // of totals too.
    notify(&Vantro15Store::totalsChanged);
}
