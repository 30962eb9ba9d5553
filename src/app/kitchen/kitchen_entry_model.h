// The rows of an entry list (the by-entry page, the order dialog, a tile's nested list, the
// history's entry dialog): one row per entry, its modifiers' names as a list role. Each row shows
// the entry's current state, so a serve or a seen mark redraws that row only.
//
// Which entries: `orderId` (undefined: every order) and `waitingOnly`, taken from the kitchen's
// entries, or with `fromHistory` from every entry of the full order list that goes to this
// device's kitchen printers, served or not.
#pragma once

#include "kitchen_rows.h"
#include "patched_list_model.h"

#include <QPointer>
#include <QVariant>

class Vantro15Store;

namespace tabivo::kitchen {

class KitchenEntryModel : public PatchedListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject *store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(QVariant orderId READ orderId WRITE setOrderId NOTIFY selectionChanged)
    Q_PROPERTY(bool waitingOnly READ waitingOnly WRITE setWaitingOnly NOTIFY selectionChanged)
    Q_PROPERTY(bool fromHistory READ fromHistory WRITE setFromHistory NOTIFY selectionChanged)
public:
    enum Role {
        EntryIdRole = Qt::UserRole + 1,
        OrderIdRole,
        MenuItemIdRole,
        NameRole,
        ServedRole,
        SeenRole,
        VoidedRole,
        QuantityRole,
        TableNameRole,
        OpenTimeRole,
        ModifiersRole,
        HasModifiersRole,
    };
    using PatchedListModel::PatchedListModel;

    QObject *store() const;
    void setStore(QObject *store);
    QVariant orderId() const;
    void setOrderId(const QVariant &orderId);
    bool waitingOnly() const { return m_selection.waitingOnly; }
    void setWaitingOnly(bool waitingOnly);
    bool fromHistory() const { return m_fromHistory; }
    void setFromHistory(bool fromHistory);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    const QList<EntryRow> &rows() const { return m_rows; }

signals:
    void storeChanged();
    void selectionChanged();

private:
    void refresh();
    // The chosen entries of the full order list that go to this device's kitchen printers.
    QList<OrderEntry> historyEntries() const;
    // The table name of an order id, from the order's first header.
    TableNameOf orderTableName() const;

    QPointer<Vantro15Store> m_store;
    EntrySelection m_selection;
    bool m_fromHistory = false;
    QList<EntryRow> m_rows;
};

} // namespace tabivo::kitchen
