// The rows of the all-day panel: one per waiting dish across the kitchen's tickets, with its
// total and its modifier sets. Worked out again on every change of the kitchen's lists, the
// followed printers, the menu or the display language, and patched: a push that changes one
// dish's count redraws that row only.
#pragma once

#include "kitchen_all_day.h"
#include "patched_list_model.h"

#include <QPointer>

class Vantro15Store;

namespace tabivo::kitchen {

class KitchenAllDayModel : public PatchedListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject *store READ store WRITE setStore NOTIFY storeChanged)
public:
    enum Role {
        MenuItemIdRole = Qt::UserRole + 1,
        NameRole,
        QuantityRole, // as text: "4", "1.5"
        VariantsRole, // the modifier sets as one line: "Medium, Fries ×3; Rare, Salad ×1"
        PlainOnlyRole, // every entry of the dish comes as it is: no line of sets
    };
    using PatchedListModel::PatchedListModel;

    QObject *store() const;
    void setStore(QObject *store);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    const QList<AllDayDish> &rows() const { return m_rows; }

signals:
    void storeChanged();

private:
    void refresh();

    QPointer<Vantro15Store> m_store;
    QList<AllDayDish> m_rows;
};

// The modifier sets of a dish as one line, "; " between sets.
QString variantsLine(const AllDayDish &dish);

} // namespace tabivo::kitchen
