/*
 * Shows a fixed number of take-away slots, each free, with an empty order or with an order that
 * has entries. The state of each slot is worked out from the store's orders and entries and kept
 * in `m_borders`, which `data` reads. Changes of either list in the store recompute all slots, but
 * views are told only of those that differ.
 */
#include "take_away_slots_model.h"

#include "store_binding.h"
#include "vantro15store.h"

namespace tabivo::tablemap {

QObject *TakeAwaySlotsModel::store() const
{
    return m_store.data();
}

void TakeAwaySlotsModel::setStore(QObject *store)
{
    if (!rebindStore(this, m_store, store))
        return;
    if (m_store) {
        connect(m_store, &Vantro15Store::orderMastersChanged, this, &TakeAwaySlotsModel::refresh);
        connect(m_store, &Vantro15Store::orderEntriesChanged, this, &TakeAwaySlotsModel::refresh);
    }
    emit storeChanged();
    // Also runs when the store was taken away, which turns every slot back to "none".
    refresh();
}

QString TakeAwaySlotsModel::borderOf(int slot) const
{
    if (!m_store)
        return QStringLiteral("none");
    // The first order with this slot number and table id -100 decides; later ones are not looked
    // at. Entries without an order id never count.
    for (const OrderMaster &order : m_store->orderMasters()) {
        if (order.mTAID != slot || order.mTableID != -100)
            continue;
        for (const OrderEntry &entry : m_store->orderEntries())
            if (entry.mOrderID && entry.mOrderID == order.mOrderID)
                return QStringLiteral("entries");
        return QStringLiteral("order");
    }
    return QStringLiteral("none");
}

void TakeAwaySlotsModel::refresh()
{
    for (int slot = 0; slot < kSlots; ++slot) {
        const QString border = borderOf(slot);
        if (border == m_borders[slot])
            continue;
        // Stored before the signal, since views read the new value through `data` while handling
        // it. No roles are named, so the description is refreshed along with the border.
        m_borders[slot] = border;
        emit dataChanged(index(slot), index(slot));
    }
}

int TakeAwaySlotsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kSlots;
}

QVariant TakeAwaySlotsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= kSlots)
        return {};
    const int slot = index.row();
    switch (role) {
    case SlotRole: return slot;
    // Slots count from 0 and labels from 1: slot 0 reads "TA 1".
    case LabelRole: return QStringLiteral("TA %1").arg(slot + 1);
    case BorderRole: return m_borders[slot];
    case DescriptionRole:
        return m_borders[slot] == QLatin1String("entries") ? QStringLiteral("order with items")
            : m_borders[slot] == QLatin1String("order")    ? QStringLiteral("order without items")
                                                           : QStringLiteral("free");
    default: return {};
    }
}

QHash<int, QByteArray> TakeAwaySlotsModel::roleNames() const
{
    return {{SlotRole, "slot"}, {LabelRole, "label"}, {BorderRole, "border"}, {DescriptionRole, "description"}};
}

} // namespace tabivo::tablemap
