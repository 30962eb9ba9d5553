/*
 * Runs the table map's gestures as coroutines that send requests and wait for dialogs. A tap takes
 * the store's busy flag, looks the table up, clears its calls and then goes to the move or the
 * normal branch, as the store's mode says. Dialogs suspend a flow while the handler or the store
 * may be destroyed, so both are checked again before they are used after a question.
 */
#include "table_tap_handler.h"

#include "tablemap_environment.h"
#include "vantro15store.h"

#include <QCoroQmlTask>

namespace tabivo::tablemap {

namespace {

// Returns a copy, so a flow can go on using the table while the store's list changes. The match
// also guarantees that the copy has an id.
std::optional<TableMaster> tableById(const Vantro15Store &store, qint64 tableId)
{
    for (const TableMaster &table : store.tableMasters())
        if (table.mTableMasterID == tableId)
            return table;
    return std::nullopt;
}

// Lowers the busy flag however the tap's handling ends.
struct TapScope
{
    // A guarded pointer, as the store can be gone by the time a suspended tap ends.
    QPointer<Vantro15Store> store;
    ~TapScope()
    {
        if (store)
            store->endTableTap();
    }
};

} // namespace

QCoro::QmlTask TableTapHandler::tapTable(qint64 tableId)
{
    return handleTap(tableId);
}

QCoro::QmlTask TableTapHandler::longPressTable(qint64 tableId)
{
    return askAlcoholBan(tableId);
}

QCoro::Task<void> TableTapHandler::handleTap(qint64 tableId)
{
    Vantro15Store *store = typedStore();
    // A tap while another is handled is dropped; the flag stays up until the first one ends.
    if (!store || !store->beginTableTap())
        co_return;
    // Made only once the flag has been taken: a dropped tap must not lower the flag of the tap
    // still running.
    TapScope scope{store};
    const std::optional<TableMaster> table = tableById(*store, tableId);
    if (!table)
        co_return;
    if (clearCalls(*table))
        flowRequests()->getTables(*store, true);
    if (store->isTableMove()) {
        auto move = tapInMoveMode(*table);
        co_await std::move(move);
    } else {
        auto enter = tapInNormalMode(*table);
        co_await std::move(enter);
    }
}

bool TableTapHandler::clearCalls(const TableMaster &table)
{
    // Needs a table that has an id, which `tableById` ensures.
    const qint64 id = *table.mTableMasterID;
    bool cleared = false;
    // Staff calls go out as type 0 and bill requests as type 1; a table with both gets two
    // requests.
    if (table.mCallStaff.value_or(false)) {
        flowRequests()->callStaff(*typedStore(), id, false, 0);
        cleared = true;
    }
    if (table.mRequestBill.value_or(false)) {
        flowRequests()->callStaff(*typedStore(), id, false, 1);
        cleared = true;
    }
    return cleared;
}

// The table is taken by value, so the coroutine owns it while a dialog is open.
QCoro::Task<void> TableTapHandler::tapInMoveMode(TableMaster table)
{
    QPointer<TableTapHandler> self(this);
    const qint64 id = *table.mTableMasterID;
    const std::optional<qint64> source = typedStore()->selectTableId();
    // No source yet, or the -1 set by `switchMoveMode`: this tap chooses the source, which has to
    // be an open table. Move mode stays on for the next tap, which names the target.
    if (!source || *source <= 0) {
        if (table.mStatus == 1) {
            typedStore()->setSelectTableId(id);
        } else {
            auto alert = ask(QStringLiteral("alert"), QStringLiteral("Alert"), QStringLiteral("Table is not opened"));
            co_await std::move(alert);
        }
        co_return;
    }
    bool move = true;
    if (table.mStatus == 1) {
        auto question = ask(QStringLiteral("okCancel"), QStringLiteral("Alert"),
                            QStringLiteral("Table ") + table.mName
                                + QStringLiteral(" is opened. Do you really want move to this table?"));
        // Only an explicit true moves the order; a cancelled or empty answer counts as no.
        move = (co_await std::move(question)) == QVariant(true);
    }
    if (!self || !typedStore())
        co_return;
    if (move)
        flowRequests()->moveTable(*typedStore(), *source, id);
    // Move mode ends after a refusal too, so another try starts with choosing the source again.
    typedStore()->switchTableMode();
}

QCoro::Task<void> TableTapHandler::tapInNormalMode(TableMaster table)
{
    QPointer<TableTapHandler> self(this);
    const qint64 id = *table.mTableMasterID;
    // Only status 0 asks first; a table with another status is entered directly.
    if (table.mStatus == 0) {
        auto question = ask(QStringLiteral("okCancel"), QStringLiteral("Alert"),
                            QStringLiteral("Table ") + table.mName
                                + QStringLiteral(" is not opened. Do you want to open this table?"));
        const bool open = (co_await std::move(question)) == QVariant(true);
        if (!open || !self || !typedStore())
            co_return;
        flowRequests()->openTable(*typedStore(), id);
        auto entry = checkTableOrderNavigateToPage(id, true);
        co_await std::move(entry);
        co_return;
    }
    auto entry = checkTableOrderNavigateToPage(id, false);
    co_await std::move(entry);
}

QCoro::Task<void> TableTapHandler::askAlcoholBan(qint64 tableId)
{
    QPointer<TableTapHandler> self(this);
    if (!typedStore())
        co_return;
    const std::optional<TableMaster> table = tableById(*typedStore(), tableId);
    if (!table)
        co_return;
    auto question =
        ask(QStringLiteral("yesNo"), QStringLiteral("Ban Alcohol table ") + table->mName + QStringLiteral("?"),
            QStringLiteral("Do you want to ban alcohol to this table?"));
    const QVariant ban = co_await std::move(question);
    // An empty answer sends nothing, while "no" is an answer of its own and sends the request with
    // false.
    if (self && typedStore() && ban.isValid() && !ban.isNull())
        flowRequests()->banItemGroup(*typedStore(), tableId, ban.toBool());
}

void TableTapHandler::switchMoveMode()
{
    if (!typedStore())
        return;
    // Tested before the switch below, so the choice is reset on entering move mode and left alone
    // on leaving it.
    if (!typedStore()->isTableMove())
        typedStore()->setSelectTableId(-1);
    typedStore()->switchTableMode();
}

bool TableTapHandler::announceLastOrder(const QString &keypadText)
{
    const std::optional<qint64> delay = keypadNumber(keypadText);
    if (!delay || !typedStore())
        return false;
    // The delay is stored first because the call below does not carry it.
    typedStore()->lastOrderDelay = *delay;
    typedStore()->lastOrder(true);
    return true;
}

qint64 TableTapHandler::lastOrderDelay() const
{
    return typedStore() ? typedStore()->lastOrderDelay : 0;
}

void TableTapHandler::withdrawLastOrder()
{
    if (typedStore())
        typedStore()->lastOrder(false);
}

} // namespace tabivo::tablemap
