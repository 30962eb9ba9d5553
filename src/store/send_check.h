// A send of the cart that ended without the POS server's answer (time limit, link dropped, error)
// may or may not have reached it. Its lines stay in the cart and are checked against the POS
// server's order before anything is sent again: never a second send while the first one's
// outcome is unknown.
#pragma once

#include "cart_journal.h"
#include "order_entry.h"

#include <QList>
#include <QSet>
#include <QString>

namespace tabivo::sending {

enum class CheckState {
    none, // nothing in doubt
    checking, // asking the POS server for the order
    unknown, // no answer: the next press of send checks again before it sends
    waitingForAnswer, // not on the POS server, but the send's call is still open on a live link
};

struct SendCheck
{
    CartPlace place;
    qint64 orderId = 0;
    QList<OrderEntry> lines; // as sent
    QSet<qint64> knownBefore; // entries the POS server held when the send began
    quint64 sendToken = 0; // the send whose call may still answer; 0 for a check read back from the journal
    bool callOpen = false; // that call has not ended yet
};

namespace checkTexts {
inline const QString checking = QStringLiteral("Order may have been sent — checking");
inline const QString found = QStringLiteral("Order found on the POS: it was sent");
inline const QString partlyFound =
    QStringLiteral("Part of the order is on the POS; the rest is still in the cart — press send to send it");
inline const QString notFound = QStringLiteral("Order not on the POS — press send to send it");
inline const QString waiting = QStringLiteral("Order not on the POS yet — waiting for its answer before sending again");
inline const QString unknown =
    QStringLiteral("Order state unknown: no answer from the POS — press send to check again");
inline const QString lateSent = QStringLiteral("Order sent");
inline const QString stillChecking = QStringLiteral("Checking the last order — please wait");
} // namespace checkTexts

} // namespace tabivo::sending
