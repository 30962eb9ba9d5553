// The eight take-away slots of the table map: "TA 1" to "TA 8", each with whether an order holds
// the slot and whether that order has entries. Rows are patched when the orders change.
#pragma once

#include <QAbstractListModel>
#include <QPointer>

class Vantro15Store;

namespace tabivo::tablemap {

class TakeAwaySlotsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject *store READ store WRITE setStore NOTIFY storeChanged)
public:
    static constexpr int kSlots = 8;
    enum Role { SlotRole = Qt::UserRole + 1, LabelRole, BorderRole, DescriptionRole };
    using QAbstractListModel::QAbstractListModel;

    QObject *store() const;
    void setStore(QObject *store);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void storeChanged();

private:
    // "entries": an order with entries holds the slot; "order": an order without any; "none".
    QString borderOf(int slot) const;
    void refresh();

    QPointer<Vantro15Store> m_store;
    QStringList m_borders = QStringList(kSlots, QStringLiteral("none"));
};

} // namespace tabivo::tablemap
