// The check of a send that ended without the POS server's answer: its lines stay in the cart and
// are looked for on the POS server before anything is sent again.
#include "console.h"
#include "order_check.h"
#include "order_send.h"
#include "store_action.h"

#include <QCoroTimer>
#include <QPointer>

#include <chrono>

using tabivo::OrderEntry;
using tabivo::printLine;
using tabivo::sending::CheckState;
using tabivo::sending::SendCheck;
namespace checkTexts = tabivo::sending::checkTexts;
using namespace std::chrono_literals;

namespace {
constexpr qint64 kTakeAwayTable = -100;
}

void Vantro15Store::setSendCheckState(CheckState state)
{
    StoreAction action(*this);
    const bool wasInDoubt = orderInDoubt();
    assign(m_sendCheckState, state, &Vantro15Store::sendCheckStateChanged);
    if (wasInDoubt != orderInDoubt())
        notify(&Vantro15Store::orderInDoubtChanged);
}

void Vantro15Store::beginSendCheck(SendCheck check)
{
    printLine(
        QStringLiteral("sendOrder ended without an answer: checking %1 line(s) on the POS").arg(check.lines.size()));
    m_sendCheck = std::move(check);
    journalCart();
    checkSentOrder(); // not waited for: the screens follow its state
}

QCoro::Task<void> Vantro15Store::checkSentOrder()
{
    if (!m_sendCheck || m_sendCheckState == CheckState::checking)
        co_return;
    QPointer<Vantro15Store> self(this);
    const quint64 round = ++m_checkRound;
    setSendCheckState(CheckState::checking);
    emit sendCheckReport(checkTexts::checking);
    // A link that has just dropped may be coming back already: wait for it a little.
    const auto connectBy = std::chrono::steady_clock::now() + m_sendLimit + 2s;
    if (!checkConnection()) {
        auto connecting = startConnect();
        co_await std::move(connecting);
        if (!self)
            co_return;
    }
    while (!checkConnection() && std::chrono::steady_clock::now() < connectBy && round == m_checkRound) {
        auto pause = QCoro::sleepFor(100ms);
        co_await std::move(pause);
        if (!self)
            co_return;
    }
    bool answered = false;
    if (checkConnection()) {
        // The whole order list, not the table's order: its answer replaces no order on screen,
        // which may by now be another table's.
        const quint64 before = m_orderListAnswers;
        tabivo::json::Array args;
        args.emplace_back(false);
        auto request = invokeRequest(QStringLiteral("getCurrentOrders"), std::move(args));
        co_await std::move(request);
        if (!self)
            co_return;
        const auto deadline = std::chrono::steady_clock::now() + m_sendLimit;
        while (m_orderListAnswers == before && std::chrono::steady_clock::now() < deadline && round == m_checkRound) {
            auto pause = QCoro::sleepFor(50ms);
            co_await std::move(pause);
            if (!self)
                co_return;
        }
        answered = m_orderListAnswers != before;
    }
    if (round != m_checkRound || !m_sendCheck)
        co_return; // decided meanwhile (a late answer of the send itself)
    if (!answered) {
        printLine(QStringLiteral("sendOrder check: no answer from the POS"));
        setSendCheckState(CheckState::unknown);
        emit sendCheckReport(checkTexts::unknown);
        co_return;
    }
    settleSendCheck();
}

QCoro::QmlTask Vantro15Store::qml_checkSentOrder()
{
    return checkSentOrder();
}

void Vantro15Store::settleSendCheck()
{
    StoreAction action(*this);
    SendCheck &check = *m_sendCheck;
    const auto result =
        tabivo::sending::findOnPos(check.lines, entriesOnPos(check.place, check.orderId), check.knownBefore);
    printLine(QStringLiteral("sendOrder check: %1 line(s) found on the POS, %2 not")
                  .arg(result.found.size())
                  .arg(result.missing.size()));
    if (!result.found.isEmpty())
        removeSentLinesAt(check.place, result.found);
    if (result.missing.isEmpty())
        return endSendCheck(checkTexts::found);
    if (check.callOpen) {
        // The POS server may still take the order: its answer to the send decides.
        check.lines = result.missing;
        setSendCheckState(CheckState::waitingForAnswer);
        journalCart();
        emit sendCheckReport(checkTexts::waiting);
        return;
    }
    endSendCheck(result.found.isEmpty() ? checkTexts::notFound : checkTexts::partlyFound);
}

void Vantro15Store::endSendCheck(const QString &report)
{
    StoreAction action(*this);
    ++m_checkRound;
    const tabivo::CartPlace place = m_sendCheck ? m_sendCheck->place : currentPlace();
    m_sendCheck.reset();
    setSendCheckState(CheckState::none);
    forgetDoubtAt(place);
    emit sendCheckReport(report);
}

void Vantro15Store::sendCallFailed(quint64 token)
{
    if (!m_sendCheck || token == 0 || m_sendCheck->sendToken != token)
        return;
    m_sendCheck->callOpen = false;
    // Not found while the call was open: the POS server may have taken it before the call
    // ended with its link, so look again.
    if (m_sendCheckState == CheckState::waitingForAnswer) {
        m_sendCheckState = CheckState::unknown; // lets the new round start
        checkSentOrder();
    }
}

QList<OrderEntry> Vantro15Store::entriesOnPos(const tabivo::CartPlace &place, qint64 orderId) const
{
    QSet<qint64> orders;
    for (const tabivo::OrderMaster &order : m_orderMasters) {
        if (!order.mOrderID)
            continue;
        const bool sameTable = order.mTableID == place.tableId
            && (place.tableId != kTakeAwayTable || !place.takeAwaySlot || order.mTAID == place.takeAwaySlot);
        const bool same = orderId > 0 ? *order.mOrderID == orderId : sameTable;
        if (same)
            orders.insert(*order.mOrderID);
    }
    QList<OrderEntry> entries;
    for (const OrderEntry &entry : m_orderEntries)
        if (entry.mOrderID && orders.contains(*entry.mOrderID))
            entries.append(entry);
    return entries;
}

void Vantro15Store::removeSentLinesAt(const tabivo::CartPlace &place, const QList<OrderEntry> &sentLines)
{
    StoreAction action(*this);
    if (place == currentPlace()) {
        const SelectedLineMark selected = markSelectedLine();
        tabivo::sending::removeSentLines(m_newOrderEntries, sentLines, m_menuItems);
        followSelectedLine(selected);
        cartChanged();
        return;
    }
    // The person has moved on to another table: the kept cart of this one loses the lines.
    if (const tabivo::JournalCart *kept = cartJournal().find(place)) {
        tabivo::JournalCart cart = *kept;
        tabivo::sending::removeSentLines(cart.lines, sentLines, m_menuItems);
        cartJournal().put(cart);
    }
}
