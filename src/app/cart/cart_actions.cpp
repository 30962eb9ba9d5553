/*
 * Carries out sending, deleting and editing for the cart on the store, and reports the outcome
 * through signals. Unless the table is unknown or locked, a press with a filled cart goes to
 * `sendingOrder`, directly or after a reconnection. The coroutines keep a QPointer to this object
 * and test it after an await, because the object can be destroyed while they are suspended. A
 * delete keeps one line, its position and a ticket, which an undo must match.
 */
#include "cart_actions.h"

#include "console.h"
#include "vantro15store.h"

#include <QPointer>

#include <algorithm>

namespace tabivo::cart {

namespace {
constexpr qint64 kTakeAwayTable = -100;
}

CartActions::CartActions(Vantro15Store &store, QObject *parent) : QObject(parent), m_store(store) {}

QCoro::Task<bool> CartActions::pressSend()
{
    QPointer<CartActions> self(this);
    // With no table chosen the id becomes -1, which ends in the error branch below unless a table
    // really has that id.
    const qint64 tableId = m_store.selectTableId().value_or(-1);
    const bool hasCart = !m_store.newOrderEntries().isEmpty();
    // This id is not looked up among the tables, so neither the unknown-table error nor the
    // counter lock applies to it.
    if (tableId != kTakeAwayTable) {
        const auto &tables = m_store.tableMasters();
        const auto table = std::find_if(tables.cbegin(), tables.cend(),
                                        [&](const TableMaster &t) { return t.mTableMasterID == tableId; });
        if (table == tables.cend()) {
            printLine(QStringLiteral("****** sendButton ERROR no table %1").arg(tableId));
            co_return false;
        }
        // A locked table keeps the cart unsent. It does not count as an error, so the result is
        // not false on its account.
        if (table->mExclusiveLock == 1) {
            emit message(texts::counterLock);
            emit leaveCart();
        } else if (hasCart) {
            if (m_store.checkConnection()) {
                auto sending = sendingOrder();
                co_await std::move(sending);
            } else {
                emit message(texts::reconnecting);
                // A QCoro task starts at once and runs on after its Task object is dropped. The
                // press therefore finishes before the order has gone out, and the reconnection
                // needs its own guard against this object's destruction.
                reconnectThenSend(); // not waited for
            }
        }
    } else if (hasCart) {
        if (m_store.checkConnection()) {
            auto sending = sendingOrder();
            co_await std::move(sending);
        } else {
            emit message(texts::reconnecting);
            // Here the press waits for the reconnection and the send, so its caller continues only
            // after the attempt has ended.
            auto later = reconnectThenSend();
            co_await std::move(later);
        }
    }
    // The QPointer is null if this object was destroyed during an await, which gives false. A
    // press with an empty cart also gets here and gives true.
    co_return bool(self);
}

QCoro::QmlTask CartActions::qml_pressSend()
{
    return pressSend();
}

QCoro::Task<void> CartActions::reconnectThenSend()
{
    QPointer<CartActions> self(this);
    auto connecting = m_store.startConnect();
    co_await std::move(connecting);
    if (!self)
        co_return;
    auto sending = sendingOrder();
    co_await std::move(sending);
}

QCoro::Task<void> CartActions::sendingOrder()
{
    // Tested before anything is awaited, so a second press during a running send steps back and
    // does not send the lines twice.
    if (m_store.orderMutex()) {
        emit message(texts::stillSending);
        emit stepBack();
        co_return;
    }
    QPointer<CartActions> self(this);
    if (m_store.orderInDoubt()) {
        // The last send may have reached the POS server: nothing goes out before that is known.
        if (m_store.sendCheckState() != sending::CheckState::unknown) {
            emit message(sending::checkTexts::stillChecking);
            co_return;
        }
        auto check = m_store.checkSentOrder(); // it reports what it finds
        co_await std::move(check);
        // If the doubt remains, nothing may go out; if the cart is empty, nothing is left to send.
        // Otherwise this same press carries on with a normal send.
        if (!self || m_store.orderInDoubt() || m_store.newOrderEntries().isEmpty())
            co_return;
    }
    // The store takes out of the cart exactly the lines this send carried; lines added while it
    // ran stay for the next send.
    auto send = m_store.sendOrder();
    const bool sent = co_await std::move(send);
    if (!self)
        co_return;
    // A send without an answer is checked by the store, which reports the outcome itself.
    if (sent || !m_store.orderInDoubt())
        emit message(sent ? texts::sent : texts::sendFailed);
    // These two follow a failed send as well as a good one, and also a send still in doubt, for
    // which no message was given here.
    emit alert();
    emit leaveCart();
}

} // namespace tabivo::cart

namespace tabivo::cart {

bool CartActions::deleteLine(int position)
{
    // The range test has to come first in the condition below, because the id comparison reads
    // `cart[position]`. A position out of range gets the same answer as a sent line.
    const auto &cart = m_store.newOrderEntries();
    const auto &sent = m_store.currentOrderEntries();
    // The row the user saw may have become a sent line meanwhile (a late send, a push).
    const bool isCartLine = position >= 0 && position < cart.size()
        && std::none_of(sent.cbegin(), sent.cend(),
                        [&](const OrderEntry &line) { return line.mOrderEntryID == cart[position].mOrderEntryID; });
    if (!isCartLine) {
        emit message(texts::alreadySent);
        return false;
    }
    // Only one deleted line is kept. If two deletes hand out tickets 1 and 2, the second line
    // replaces the first, and `undoDelete(1)` then returns false.
    m_deleted = m_store.takeCartLine(position);
    m_deletedPosition = position;
    emit deleted(m_deleted->mMenuItemName, ++m_ticket);
    return true;
}

bool CartActions::undoDelete(int ticket)
{
    if (ticket != m_ticket || !m_deleted)
        return false;
    // The exchange empties `m_deleted` while handing the line over, so a repeated undo with the
    // same ticket cannot put the line back twice.
    m_store.putBackCartLine(*std::exchange(m_deleted, std::nullopt), m_deletedPosition);
    return true;
}

bool CartActions::openLineEdit(int position)
{
    const auto &cart = m_store.newOrderEntries();
    if (position < 0 || position >= cart.size())
        return false;
    const auto &items = m_store.menuItems();
    const bool onMenu = std::any_of(items.cbegin(), items.cend(), [&](const MenuItem &item) {
        return item.mMenuItemID == cart[position].mMenuItemID;
    });
    if (!onMenu) {
        printLine(QStringLiteral("****** cartMenuOnDoubleTapEvent ERROR menu item %1 is not on the menu")
                      .arg(cart[position].mMenuItemID.value_or(0)));
        return false;
    }
    return m_store.selectEntryAt(position);
}

void CartActions::endLineEdit()
{
    m_store.setSelected_Modifiers({});
}

bool CartActions::removeModifierAt(int position, int index)
{
    const auto &cart = m_store.newOrderEntries();
    if (position < 0 || position >= cart.size())
        return false;
    // A copy, because the removal works on the store's cart, and a reference into that list could
    // change while the store is still using it.
    const OrderEntry line = cart[position];
    m_store.removeModifierFromEntry(line, index);
    return true;
}

} // namespace tabivo::cart
