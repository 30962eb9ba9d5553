#include "served_table.h"

#include "console.h"
#include "vantro15store.h"

namespace tabivo::cart {

namespace {
Vantro15Store *defaultStore = nullptr;
}

void ServedTable::setDefaultStore(Vantro15Store *store)
{
    defaultStore = store;
}

ServedTable::ServedTable(QObject *parent) : QObject(parent)
{
    if (defaultStore)
        follow(*defaultStore);
}

ServedTable::ServedTable(Vantro15Store &store, QObject *parent) : QObject(parent)
{
    follow(store);
}

void ServedTable::follow(Vantro15Store &store)
{
    m_store = &store;
    for (auto signal : {&Vantro15Store::tableMastersChanged, &Vantro15Store::selectTableIdChanged,
                        &Vantro15Store::currentOrderMasterChanged})
        connect(m_store, signal, this, &ServedTable::refresh);
    refresh();
}

void ServedTable::refresh()
{
    const auto &tables = m_store->tableMasters();
    const auto id = m_store->selectTableId();
    const auto table = std::find_if(tables.cbegin(), tables.cend(), [&](const TableMaster &t) { return t.mTableMasterID == id; });
    const bool known = table != tables.cend();
    const QString status = known && table->mStatus ? QString::number(*table->mStatus) : QStringLiteral("null");
    printLine(QStringLiteral("selected table =>") + (id ? QString::number(*id) : QStringLiteral("null")));
    printLine(QStringLiteral("table status =>") + status);
    m_known = known;
    m_opened = known && table->mStatus == 1;
    m_status = known ? int(table->mStatus.value_or(-1)) : -1;
    m_name = m_store->getTableName(m_store->qml_selectTableId());
    m_callStaff = known && table->mCallStaff.value_or(false);
    m_requestBill = known && table->mRequestBill.value_or(false);
    const auto count = m_store->currentCustomer();
    if (count && *count > 0)
        m_customerCount = QString::number(*count);
    else
        m_customerCount = known && !table->mReserved1.isNull() ? table->mReserved1 : QStringLiteral("0");
    emit changed();
}

} // namespace tabivo::cart
