// The kitchen view's recall: the orders served last on this device, newest first (one row each,
// with its table, when it was served here and how many of its entries were), and the actions
// that make a whole order wait again. `recalled` carries what the cook is told afterwards.
#pragma once

#include "patched_list_model.h"

#include <QDateTime>
#include <QPointer>

class Vantro15Store;

namespace tabivo {
class ServedOrders;
}

namespace tabivo::kitchen {

struct ServedRow
{
    qint64 orderId = 0;
    QString tableName;
    QString servedTime; // "HH:mm"
    int entryCount = 0;
    bool recalling = false;
    bool operator==(const ServedRow &) const = default;
};

class ServedOrdersModel : public PatchedListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject *store READ store WRITE setStore NOTIFY storeChanged)
    // False with nothing to recall or while the last order's recall is under way; then `reason`
    // says why, for the button's accessible description.
    Q_PROPERTY(bool canRecallLast READ canRecallLast NOTIFY stateChanged)
    Q_PROPERTY(QString reason READ reason NOTIFY stateChanged)
    // The table of the order "recall last" brings back; empty with none.
    Q_PROPERTY(QString lastTable READ lastTable NOTIFY stateChanged)
public:
    enum Role { OrderIdRole = Qt::UserRole + 1, TableNameRole, ServedTimeRole, EntryCountRole, RecallingRole };
    using PatchedListModel::PatchedListModel;

    QObject *store() const;
    void setStore(QObject *store);
    bool canRecallLast() const;
    QString reason() const;
    QString lastTable() const;

    Q_INVOKABLE void recallLast();
    Q_INVOKABLE void recall(qint64 orderId);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void storeChanged();
    void stateChanged();
    void recalled(const QString &message);

private:
    void refresh();

    QPointer<Vantro15Store> m_store;
    QPointer<ServedOrders> m_memory;
    QList<ServedRow> m_rows;
};

} // namespace tabivo::kitchen
