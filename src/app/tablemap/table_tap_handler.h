// What a tap, a long press and the move button do on the table map: clear a table's calls,
// choose and move a table's order, open a closed table, and enter a table through the entry flow.
// One tap at a time: the store's `bTableTap` keeps a second one out until the first has ended.
#pragma once

#include "table_entry_flow.h"
#include "table_master.h"

namespace tabivo::tablemap {

class TableTapHandler : public TableEntryFlow
{
    Q_OBJECT
public:
    using TableEntryFlow::TableEntryFlow;

    Q_INVOKABLE QCoro::QmlTask tapTable(qint64 tableId);
    Q_INVOKABLE QCoro::QmlTask longPressTable(qint64 tableId);
    // The move button: entering move mode starts with no table chosen.
    Q_INVOKABLE void switchMoveMode();
    // The last-order dialog's "Yes" with its keypad text: false, sending nothing, when the text is
    // no 64-bit whole number.
    Q_INVOKABLE bool announceLastOrder(const QString &keypadText);
    Q_INVOKABLE void withdrawLastOrder();
    Q_INVOKABLE qint64 lastOrderDelay() const;

    QCoro::Task<void> handleTap(qint64 tableId);
    QCoro::Task<void> askAlcoholBan(qint64 tableId);

private:
    bool clearCalls(const TableMaster &table);
    QCoro::Task<void> tapInMoveMode(TableMaster table);
    QCoro::Task<void> tapInNormalMode(TableMaster table);
};

} // namespace tabivo::tablemap
