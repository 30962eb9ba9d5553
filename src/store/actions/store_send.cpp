// Sending the cart to the POS server as an order, one send at a time, and the delivery checkout.
#include "console.h"
#include "order_check.h"
#include "send_race.h"
#include "store_action.h"

#include <hub_connection.h>

#include <QPointer>

using tabivo::OrderEntry;
using tabivo::printLine;
using tabivo::sending::SendOutcome;
using tabivo::sending::SendRace;
using tabivo::signalr::HubConnection;

namespace {

// The invocation runs on after a time-out, so a late answer is still seen.
QCoro::Task<void> deliverOrder(QPointer<Vantro15Store> store, HubConnection *connection, tabivo::json::Array args,
                               std::shared_ptr<SendRace> race, QList<OrderEntry> sentLines, quint64 token)
{
    bool taken = false;
    const QString method = QStringLiteral("sendOrder");
    try {
        // The call is named before it is awaited: GCC 12 may destroy the temporaries of a
        // co_await expression twice.
        auto call = connection->invoke(method, std::move(args));
        co_await std::move(call);
        taken = true;
    } catch (const std::exception &error) {
        printLine(QStringLiteral("****** sendOrder ERROR ") + QString::fromUtf8(error.what()));
    }
    if (race->settle(taken ? SendOutcome::completed : SendOutcome::failed) || !store)
        co_return;
    if (taken)
        store->lateSendCompleted(sentLines, token);
    else
        store->lateSendFailed(token);
}

QCoro::Task<void> fireRequest(HubConnection *connection, QString method, tabivo::json::Array args)
{
    try {
        auto call = connection->invoke(method, std::move(args));
        co_await std::move(call);
    } catch (const std::exception &error) {
        printLine(QStringLiteral("****** ") + method + QStringLiteral(" ERROR ") + QString::fromUtf8(error.what()));
    }
}

} // namespace

quint64 Vantro15Store::raiseSendGuard()
{
    StoreAction action(*this);
    m_sendInFlight = ++m_lastSendToken;
    assign(m_orderMutex, true, &Vantro15Store::orderMutexChanged);
    return m_sendInFlight;
}

void Vantro15Store::lowerSendGuard(quint64 token)
{
    // Only the send that raised the guard lowers it: a reconnection or a data set load that comes
    // while it waits does not, and no send ever lowers the guard of another.
    if (token != m_sendInFlight)
        return;
    StoreAction action(*this);
    m_sendInFlight = 0;
    assign(m_orderMutex, false, &Vantro15Store::orderMutexChanged);
}

QCoro::Task<bool> Vantro15Store::sendOrder()
{
    // Tested and set in one step, so two taps cannot both pass. Lines whose last send may have
    // reached the POS server are not sent again before a check says where they are.
    if (m_sendInFlight != 0 || orderInDoubt())
        co_return false;
    const quint64 token = raiseSendGuard();
    QPointer<Vantro15Store> self(this);
    try {
        if (!checkConnection()) {
            auto connecting = startConnect();
            co_await std::move(connecting);
            if (!self)
                co_return false;
        }
        if (!hubConnection)
            throw std::runtime_error("no hub connection");
        // Nothing leaves the device without a link, so such a send is a plain failure, not in doubt.
        if (hubConnection->state() != tabivo::signalr::HubConnectionState::Connected)
            throw std::runtime_error("not connected");
        const QSet<qint64> knownBefore = tabivo::sending::entryIds(m_currentOrderEntries);
        tabivo::sending::Payload payload = prepareOrder();
        tabivo::sending::SendCheck attempt{
            currentPlace(), m_currentOrderMaster->mOrderID.value_or(0), payload.sentLines, knownBefore, token, true};
        auto race = std::make_shared<SendRace>();
        tabivo::json::Array args{std::move(payload.headerText), std::move(payload.linesText)};
        deliverOrder(self, hubConnection, std::move(args), race, payload.sentLines, token);
        QTimer::singleShot(m_sendLimit, this, [race] { race->settle(SendOutcome::timedOut); });
        const SendOutcome outcome = co_await race->wait();
        if (!self)
            co_return false;
        co_return finishSend(token, outcome, std::move(attempt));
    } catch (const std::exception &error) {
        printLine(QStringLiteral("****** sendOrder ERROR ") + QString::fromUtf8(error.what()));
    }
    if (self)
        lowerSendGuard(token);
    co_return false;
}

tabivo::sending::Payload Vantro15Store::prepareOrder()
{
    if (!m_currentOrderMaster)
        throw std::runtime_error("no current order");
    StoreAction action(*this);
    const tabivo::sending::SendContext context{m_appType == tabivo::App_type::kiosk,
                                               m_staff.mEmployeeID,
                                               totalAmount(),
                                               totalTaxAmount(),
                                               m_selectTableId,
                                               m_tableMasters,
                                               QDateTime::currentDateTime()};
    const SelectedLineMark selected = markSelectedLine();
    tabivo::sending::Payload payload = tabivo::sending::prepareSend(*m_currentOrderMaster, m_newOrderEntries, context);
    followSelectedLine(selected);
    notify(&Vantro15Store::currentOrderMasterChanged);
    cartChanged();
    return payload;
}

bool Vantro15Store::finishSend(quint64 token, SendOutcome outcome, tabivo::sending::SendCheck attempt)
{
    StoreAction action(*this);
    lowerSendGuard(token);
    switch (outcome) {
    case SendOutcome::completed: takeSentLines(attempt.lines); return true;
    case SendOutcome::failed:
        // The call has ended; whether the POS server took the order before it did is checked.
        attempt.callOpen = false;
        beginSendCheck(std::move(attempt));
        return false;
    case SendOutcome::timedOut:
        startConnect(); // not waited for
        beginSendCheck(std::move(attempt));
        return false;
    }
    return false;
}

void Vantro15Store::lateSendCompleted(const QList<OrderEntry> &sentLines, quint64 token)
{
    StoreAction action(*this);
    if (m_sendCheck && token != 0 && m_sendCheck->sendToken == token) {
        removeSentLinesAt(m_sendCheck->place, sentLines);
        printLine(QStringLiteral("sendorder Complete and reset newOrderEntries"));
        endSendCheck(tabivo::sending::checkTexts::lateSent);
        return;
    }
    takeSentLines(sentLines);
}

void Vantro15Store::lateSendFailed(quint64 token)
{
    sendCallFailed(token);
}

void Vantro15Store::takeSentLines(const QList<OrderEntry> &sentLines)
{
    StoreAction action(*this);
    printLine(QStringLiteral("sendorder Complete and reset newOrderEntries"));
    // Only what this send carried leaves the cart: lines added meanwhile wait for the next send.
    const SelectedLineMark selected = markSelectedLine();
    tabivo::sending::removeSentLines(m_newOrderEntries, sentLines, m_menuItems);
    followSelectedLine(selected);
    cartChanged();
}

QCoro::QmlTask Vantro15Store::qml_sendOrder()
{
    return sendOrder();
}

QCoro::Task<bool> Vantro15Store::deliveryCheckout(qint64 orderId, qint64 tableId, QString company)
{
    QPointer<Vantro15Store> self(this);
    if (!checkConnection()) {
        auto connecting = startConnect();
        co_await std::move(connecting);
        if (!self)
            co_return false;
    }
    // Handing over fails at once when there is no usable connection; the answer is not awaited.
    if (!hubConnection || hubConnection->state() != tabivo::signalr::HubConnectionState::Connected)
        co_return false;
    fireRequest(hubConnection, QStringLiteral("deliveryCheckOut"),
                {std::int64_t(orderId), std::int64_t(tableId), company.toStdString()});
    co_return true;
}

QCoro::QmlTask Vantro15Store::qml_deliveryCheckout(qint64 orderId, qint64 tableId, const QString &company)
{
    return deliveryCheckout(orderId, tableId, company);
}
