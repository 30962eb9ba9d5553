// Table operations: assignment of tables to this device.
#include "console.h"
#include "store_action.h"

void Vantro15Store::getAssignedTableList()
{
    StoreAction action(*this);
    try {
        // A missing key gives an empty list, whereas a read that throws skips the assignment and
        // leaves the tables assigned so far.
        assign(m_assignedTable, m_preferences.readTextList(QStringLiteral("assignedTableList")).value_or(QStringList()),
               &Vantro15Store::assignedTableChanged);
    } catch (const std::exception &error) {
        tabivo::printLine(QStringLiteral("****** getAssignedTableList ERROR ") + QString::fromUtf8(error.what()));
    }
}
