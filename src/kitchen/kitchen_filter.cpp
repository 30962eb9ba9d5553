/*
 * Decides which entries and orders belong to the kitchen from two sets filled once, when the
 * filter is built. The constructor reduces the printer list and the menu to a set of menu item
 * ids, so takesEntry is a single lookup, and takesOrder looks up the table's id as text.
 */
#include "kitchen_filter.h"

#include "util.h"

namespace tabivo::kitchen {

bool printsOn(const MenuItem &item, int number)
{
    const fields::Flag flags[] = {item.mPrinter1, item.mPrinter2,  item.mPrinter3,  item.mPrinter4,
                                  item.mPrinter5, item.mPrinter6,  item.mPrinter7,  item.mPrinter8,
                                  item.mPrinter9, item.mPrinter10, item.mPrinter11, item.mPrinter12};
    // The range test runs first, so the index stays within 0 to 11; number 1 reads flags[0].
    return number >= 1 && number <= 12 && flags[number - 1];
}

KitchenFilter::KitchenFilter(const QStringList &printList, const QList<MenuItem> &menuItems, bool assignAllTable,
                             const QStringList &assignedTable)
    : m_assignAllTable(assignAllTable), m_assignedTables(assignedTable.begin(), assignedTable.end())
{
    QList<int> followed;
    // A list shorter than 12 leaves the remaining printers unfollowed, and texts past the twelfth
    // are not read.
    for (int number = 1; number <= 12 && number <= printList.size(); ++number) {
        if (util::toBoolean(printList[number - 1]))
            followed.append(number);
    }
    // With no printer followed the item set stays empty, and takesEntry refuses every entry.
    if (followed.isEmpty())
        return;
    for (const MenuItem &item : menuItems) {
        if (!item.mMenuItemID)
            continue;
        for (int number : followed) {
            if (printsOn(item, number)) {
                m_kitchenItems.insert(*item.mMenuItemID);
                break;
            }
        }
    }
}

bool KitchenFilter::takesEntry(const OrderEntry &entry) const
{
    return entry.mMenuItemID && m_kitchenItems.contains(*entry.mMenuItemID);
}

bool KitchenFilter::takesOrder(const OrderMaster &order) const
{
    if (m_assignAllTable)
        return true;
    // The match is on text: table 7 is found under "7", not under "07".
    return order.mTableID && m_assignedTables.contains(QString::number(*order.mTableID));
}

} // namespace tabivo::kitchen
