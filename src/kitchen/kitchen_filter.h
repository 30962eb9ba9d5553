// Which orders and entries are the kitchen's on this device: entries of menu items printed on a
// kitchen printer that the device follows, and orders of the tables assigned to it.
#pragma once

#include "menu_item.h"
#include "order_entry.h"
#include "order_master.h"

#include <QList>
#include <QSet>
#include <QStringList>

namespace tabivo::kitchen {

class KitchenFilter
{
public:
    // `printList`: per printer 1 to 12, a text that reads as true when the device follows it.
    KitchenFilter(const QStringList &printList, const QList<MenuItem> &menuItems, bool assignAllTable,
                  const QStringList &assignedTable);

    // The entry's menu item is in the menu and goes to at least one followed printer.
    bool takesEntry(const OrderEntry &entry) const;
    // All tables are assigned, or the order's table (as decimal text) is.
    bool takesOrder(const OrderMaster &order) const;

private:
    QSet<qint64> m_kitchenItems;
    bool m_assignAllTable;
    QSet<QString> m_assignedTables;
};

// Printer flag `number` (1 to 12) of a menu item; false for any other number.
bool printsOn(const MenuItem &item, int number);

} // namespace tabivo::kitchen
