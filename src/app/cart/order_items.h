// The items the order screen's item panel shows, as a list model of menu items: on a kiosk in
// best-seller mode the chosen best-seller group's items in its order; on a kiosk otherwise the
// chosen group's items that are neither hidden nor kept off kiosks; on a staff device the chosen
// group's items that are not hidden. Follows the store; rows are patched.
#pragma once

#include "menu_item.h"

#include <QAbstractItemModel>
#include <QList>
#include <QObject>

class Vantro15Store;

namespace tabivo::cart {

// The rule itself.
QList<MenuItem> orderScreenItems(const Vantro15Store &store);

class OrderItems : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *model READ model CONSTANT)
    // A group is chosen and the menu has arrived (until then the panel shows a progress mark).
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
public:
    static void setDefaultStore(Vantro15Store *store);
    explicit OrderItems(QObject *parent = nullptr);

    QAbstractItemModel *model() const { return m_model; }
    bool ready() const { return m_ready; }

signals:
    void readyChanged();

private:
    void refresh();

    Vantro15Store *m_store = nullptr;
    QList<MenuItem> m_items;
    bool m_ready = false;
    QAbstractItemModel *m_model = nullptr;
};

} // namespace tabivo::cart
