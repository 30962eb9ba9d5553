// What the cart view does beyond showing the store: the send button (the table's counter lock,
// the reconnection before a send, the send itself and the message that reports it), deleting a
// line with its undo, and the checks before a line is edited. The screen shows the messages and
// steps back when told; the delivery checkout follows in the screen once `pressSend` has finished
// with true.
#pragma once

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>

#include "order_entry.h"

#include <optional>

class Vantro15Store;

namespace tabivo::cart {

namespace texts {
inline const QString counterLock = QStringLiteral("Please wait until finish order from counter");
inline const QString reconnecting = QStringLiteral("Attempting to reconnect");
inline const QString stillSending = QStringLiteral("Order sending.... \n Please wait...");
inline const QString sent = QStringLiteral("Order sent");
inline const QString alreadySent = QStringLiteral("Order already sent");
inline const QString sendFailed = QStringLiteral("order send failed \n please try again.");
} // namespace texts

class CartActions : public QObject
{
    Q_OBJECT
public:
    explicit CartActions(Vantro15Store &store, QObject *parent = nullptr);

    // One press of the send button. True when the delivery checkout is to follow; false when the
    // press ended with an error (a table the store does not know).
    QCoro::Task<bool> pressSend();
    Q_INVOKABLE QCoro::QmlTask qml_pressSend();
    // Sends the cart unless a send is running, and reports the outcome.
    QCoro::Task<void> sendingOrder();

    // Deletes the cart line at `position` and announces it with the number that undoes it; a line
    // that has become a sent line meanwhile stays, with the message "Order already sent".
    Q_INVOKABLE bool deleteLine(int position);
    // Puts the deleted line back where it was; a number that was not the last delete does nothing.
    Q_INVOKABLE bool undoDelete(int ticket);
    // The line edit dialog opens on the line only while its menu item is still on the menu.
    Q_INVOKABLE bool openLineEdit(int position);
    // The line edit dialog closed: its working set of modifiers is done with, so the next item
    // that enters the cart does not carry the edited line's modifiers.
    Q_INVOKABLE void endLineEdit();
    // The cancel mark of a modifier row: removes the line's modifier at `index` (0 for slot 1).
    Q_INVOKABLE bool removeModifierAt(int position, int index);

signals:
    // A message bar for 3 seconds.
    void message(const QString &text);
    // The vibration and click that confirm a send's outcome.
    void alert();
    // Leave the cart (the screen knows whether that means a step back).
    void leaveCart();
    // One step back from the cart.
    void stepBack();
    // A line left the cart; `undoDelete(ticket)` puts it back.
    void deleted(const QString &name, int ticket);

private:
    QCoro::Task<void> reconnectThenSend();

    Vantro15Store &m_store;
    std::optional<OrderEntry> m_deleted;
    int m_deletedPosition = -1;
    int m_ticket = 0;
};

} // namespace tabivo::cart
