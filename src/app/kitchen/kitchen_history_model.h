// The cards of the kitchen history: one per order that has an entry for this device's kitchen
// printers in the full order list, served or not, in the order of each order's first entry.
// Made while the history dialog is open only.
#pragma once

#include "kitchen_rows.h"
#include "patched_list_model.h"

#include <QPointer>

class Vantro15Store;

namespace tabivo::kitchen {

class KitchenHistoryModel : public PatchedListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject *store READ store WRITE setStore NOTIFY storeChanged)
public:
    enum Role { OrderIdRole = Qt::UserRole + 1, TableNameRole, OpenTimeRole, WaitingRole };
    using PatchedListModel::PatchedListModel;

    QObject *store() const;
    void setStore(QObject *store);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    const QList<HistoryCard> &rows() const { return m_rows; }

signals:
    void storeChanged();

private:
    void refresh();

    QPointer<Vantro15Store> m_store;
    QList<HistoryCard> m_rows;
};

} // namespace tabivo::kitchen
