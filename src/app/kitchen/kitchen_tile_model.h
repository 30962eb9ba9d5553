// The tiles of the kitchen view: one row per kitchen order, in the order of the kitchen list, so
// row i is the tile of `kitchenOrders`[i] (the index `orderChecked` takes). An order with no
// waiting entry keeps its row with `hasWaiting` false (an empty cell). Rows are patched when the
// kitchen lists change: a push that changes one order touches that order's row only.
#pragma once

#include "kitchen_rows.h"
#include "patched_list_model.h"

#include <QPointer>

class Vantro15Store;

namespace tabivo::kitchen {

class KitchenTileModel : public PatchedListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject *store READ store WRITE setStore NOTIFY storeChanged)
public:
    enum Role {
        OrderIdRole = Qt::UserRole + 1,
        TableNameRole,
        CheckedRole,
        WaitingCountRole,
        TotalRole,
        WaitingSinceRole,
        WaitingIdsRole,
        HasWaitingRole,
        SeenAnyRole,
    };
    using PatchedListModel::PatchedListModel;

    QObject *store() const;
    void setStore(QObject *store);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    const QList<TileRow> &rows() const { return m_rows; }

signals:
    void storeChanged();

private:
    void refresh();

    QPointer<Vantro15Store> m_store;
    QList<TileRow> m_rows;
};

// The table name of a table id as the store gives it.
TableNameOf storeTableName(const Vantro15Store &store);

} // namespace tabivo::kitchen
