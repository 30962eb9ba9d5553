// Entering a table: getting its current order from the POS server into the store, then opening
// the order screen, with the "Select Order" choice, the wait for the server's answer and the
// customer count on the way. Waits run on the flow clock (tablemap_environment.h).
#pragma once

#include "screen_asker.h"

#include <QVariantList>

#include <optional>

namespace tabivo::tablemap {

// The keypad's text as a whole number: 0 for an empty text, no value for a text that is no
// number or does not fit 64 bits.
std::optional<qint64> keypadNumber(const QString &text);

class TableEntryFlow : public ScreenAsker
{
    Q_OBJECT
public:
    using ScreenAsker::ScreenAsker;

    // A kiosk with a fixed table enters it as a newly opened table; any other device: nothing.
    Q_INVOKABLE void navigateKioskTable();
    // `checkTableOrderNavigateToPage` for QML; settles when the flow has handed over or given up.
    Q_INVOKABLE QCoro::QmlTask enterTable(qint64 tableId, bool isNewPage);

    // "Select Order": the table's open orders, each {orderId, title, entries: [{name, quantity}]}.
    Q_INVOKABLE QVariantList openOrders(qint64 tableId) const;
    // The arrow of an order row: asks the server for that order and makes it the chosen one.
    Q_INVOKABLE void chooseOrder(qint64 orderId);
    // The keypad's "OK": false, sending nothing, when the text is no 64-bit whole number.
    Q_INVOKABLE bool enterCustomerCount(const QString &keypadText);

    QCoro::Task<void> checkTableOrderNavigateToPage(qint64 tableId, bool isNewPage = true);
    QCoro::Task<void> gotoOrderPage(bool checkCount, qint64 orderId = -1);
    QCoro::Task<void> showCustomerCount();

private:
    QCoro::Task<void> selectOrderThenEnter(qint64 tableId, bool isNewPage);
    QCoro::Task<void> enterNewTable(qint64 tableId);
    QCoro::Task<void> enterTableInUse(qint64 tableId);
    QCoro::Task<void> enterWithCountFor(std::optional<qint64> customerCount);

    qint64 m_selectOrderTable = -1;
    qint64 m_chosenOrderId = -1;
};

} // namespace tabivo::tablemap
