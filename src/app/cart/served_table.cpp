/*
 * Keeps a snapshot of the selected table for the screen. Changes to the tables, the selection or
 * the current order run `refresh`, which works out all fields together and sends one signal if the
 * snapshot differs. An instance made without a default store follows nothing and keeps its initial
 * values.
 */
#include "served_table.h"

#include "console.h"
#include "vantro15store.h"

#include <tuple>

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
    const auto table =
        std::find_if(tables.cbegin(), tables.cend(), [&](const TableMaster &t) { return t.mTableMasterID == id; });
    // Guards the reads of `table` below: without a match it is the end iterator, which must not be
    // dereferenced.
    const bool known = table != tables.cend();
    const QString status = known && table->mStatus ? QString::number(*table->mStatus) : QStringLiteral("null");
    printLine(QStringLiteral("selected table =>") + (id ? QString::number(*id) : QStringLiteral("null")));
    printLine(QStringLiteral("table status =>") + status);
    const auto count = m_store->currentCustomer();
    // A count above 0 from the store wins, then the table's own text if it is not null, then "0".
    // With a store count of 0 and the text "4", the result is "4".
    const QString customers = count && *count > 0 ? QString::number(*count)
        : known && !table->mReserved1.isNull()    ? table->mReserved1
                                                  : QStringLiteral("0");
    // `make_tuple` copies the values. A `tie` here would refer to the members themselves, and the
    // comparison at the end could never see a difference.
    const auto before =
        std::make_tuple(m_known, m_opened, m_status, m_name, m_callStaff, m_requestBill, m_customerCount);
    // Status 1 means opened. A table without a status and a missing table both give -1 and not
    // opened, so `m_known` is what tells them apart.
    std::tie(m_known, m_opened, m_status, m_name, m_callStaff, m_requestBill, m_customerCount) =
        std::make_tuple(known, known && table->mStatus == 1, known ? int(table->mStatus.value_or(-1)) : -1,
                        m_store->getTableName(m_store->qml_selectTableId()), known && table->mCallStaff.value_or(false),
                        known && table->mRequestBill.value_or(false), customers);
    // Only a change is announced: the screen's rules may change the store again (a waiting
    // kiosk clears its order), which must not start them over.
    if (before != std::make_tuple(m_known, m_opened, m_status, m_name, m_callStaff, m_requestBill, m_customerCount))
        emit changed();
}

} // namespace tabivo::cart
