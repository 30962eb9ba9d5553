// The items the order screen's item panel shows: on a kiosk in best-seller mode the chosen
// best-seller group's items in its order; on a kiosk otherwise the chosen group's items that are
// neither hidden nor kept off kiosks; on a staff device the chosen group's items that are not
// hidden. The panel lists them through the menu's item model; `OrderItems` only says when the
// panel is ready to show them.
#pragma once

#include "menu_item.h"

#include <QList>
#include <QObject>

class Vantro15Store;

namespace tabivo::cart {

// The rule itself.
QList<MenuItem> orderScreenItems(const Vantro15Store &store);

class OrderItems : public QObject
{
    Q_OBJECT
    // A group is chosen and the menu has arrived (until then the panel shows a progress mark).
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
public:
    static void setDefaultStore(Vantro15Store *store);
    explicit OrderItems(QObject *parent = nullptr);

    bool ready() const { return m_ready; }

signals:
    void readyChanged();

private:
    void refresh();

    Vantro15Store *m_store = nullptr;
    bool m_ready = false;
};

} // namespace tabivo::cart
