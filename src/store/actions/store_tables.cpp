// Table operations kept on this device: the current table's order and customer count, move mode,
// the kiosk's table and its closed flag, the tables assigned to this device, table names.
#include "console.h"
#include "store_action.h"
#include "table_name.h"

void Vantro15Store::getAssignedTableList()
{
    StoreAction action(*this);
    try {
        assign(m_assignedTable, m_preferences.readTextList(QStringLiteral("assignedTableList")).value_or(QStringList()),
               &Vantro15Store::assignedTableChanged);
    } catch (const std::exception &error) {
        tabivo::printLine(QStringLiteral("****** getAssignedTableList ERROR ") + QString::fromUtf8(error.what()));
    }
}

void Vantro15Store::switchTableMode()
{
    StoreAction action(*this);
    assign(m_isTableMove, !m_isTableMove, &Vantro15Store::isTableMoveChanged);
    // Leaving move mode forgets the table picked as the move's source.
    if (!m_isTableMove)
        assign(m_selectTableId, std::optional<qint64>(-1), &Vantro15Store::selectTableIdChanged);
}

void Vantro15Store::setTable()
{
    m_preferences.write(QStringLiteral("kioskTable"), m_kioskTable);
}

void Vantro15Store::setTableClosed(bool flag)
{
    StoreAction action(*this);
    assign(m_bTableClosed, flag, &Vantro15Store::bTableClosedChanged);
}

void Vantro15Store::setAssignAllTable(bool flag)
{
    StoreAction action(*this);
    assign(m_assignAllTable, flag, &Vantro15Store::assignAllTableChanged);
    m_preferences.write(QStringLiteral("assignAllTable"), flag);
    // "Select All" hides the chosen tables without forgetting them: switching it off brings back
    // the stored list.
    if (flag)
        assign(m_assignedTable, QStringList(), &Vantro15Store::assignedTableChanged);
    else
        getAssignedTableList();
}

void Vantro15Store::setAssignedTableList()
{
    m_preferences.write(QStringLiteral("assignedTableList"), m_assignedTable);
}

void Vantro15Store::clearTable()
{
    StoreAction action(*this);
    m_currentOrderMaster = tabivo::OrderMaster::blank();
    m_currentOrderEntries = {};
    m_newOrderEntries = {};
    notify(&Vantro15Store::currentOrderMasterChanged);
    currentEntriesChanged();
    cartChanged();
}

void Vantro15Store::setCustomerCount(qint64 count)
{
    StoreAction action(*this);
    if (m_currentOrderMaster) {
        m_currentOrderMaster->mCustomerCount = count;
        notify(&Vantro15Store::currentOrderMasterChanged);
    }
    if (!m_selectTableId)
        return;
    // Take-away orders have no table record; only the order and the server get the count.
    const auto table = std::find_if(m_tableMasters.begin(), m_tableMasters.end(),
                                    [&](const tabivo::TableMaster &t) { return t.mTableMasterID == m_selectTableId; });
    if (table != m_tableMasters.end()) {
        table->mReserved1 = QString::number(count);
        notify(&Vantro15Store::tableMastersChanged);
    }
    updateCustomerCount(*m_selectTableId, count); // not waited for
}

std::optional<qint64> Vantro15Store::currentCustomer() const
{
    return m_currentOrderMaster ? m_currentOrderMaster->mCustomerCount : std::nullopt;
}

QString Vantro15Store::getTableName(const QVariant &tableId) const
{
    const std::optional<qint64> id =
        tableId.isValid() && !tableId.isNull() ? std::optional(tableId.toLongLong()) : std::nullopt;
    return tabivo::tableNameOf(id, m_appType, m_currentOrderMaster, m_tableMasters);
}
