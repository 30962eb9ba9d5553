// The rows of the table map's order-change drawer: one per kitchen order, in list order, with
// whether the order still has an entry that is not served (only those rows are shown).
#pragma once

#include <QAbstractListModel>
#include <QPointer>

class Vantro15Store;

namespace tabivo::tablemap {

class OrderChangeModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject *store READ store WRITE setStore NOTIFY storeChanged)
public:
    enum Role { OrderIdRole = Qt::UserRole + 1, TableIdRole, WaitingRole };
    using QAbstractListModel::QAbstractListModel;

    QObject *store() const;
    void setStore(QObject *store);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void storeChanged();

private:
    void refresh();
    struct Row
    {
        QVariant orderId;
        QVariant tableId;
        bool waiting = false;
    };
    QPointer<Vantro15Store> m_store;
    QList<Row> m_rows;
};

} // namespace tabivo::tablemap
