// Staff calls, last order, alcohol ban and the server's free-text messages.
#include "closing_timer.h"
#include "console.h"
#include "record_lists.h"
#include "service_rules.h"
#include "store_action.h"

using tabivo::printLine;

void Vantro15Store::callStaff(qint64 tableId, bool on, int callType)
{
    // The task is not awaited, so this returns without a result; if the link cannot be restored,
    // sendPersonRequest tells the screens through requestNotSent.
    sendPersonRequest(QStringLiteral("callStaff"), {std::int64_t(tableId), on, callType});
}

void Vantro15Store::lastOrder(bool on)
{
    // The delay goes along when the last order is withdrawn too, so the argument list has the same
    // shape either way.
    sendPersonRequest(QStringLiteral("lastOrder"), {on, std::int64_t(lastOrderDelay)});
}

void Vantro15Store::setLastOrderGroup(qint64 menuGroupId, bool kitchenGroup)
{
    // Calls invokeRequest directly, as the two ban requests below do, so sendPersonRequest's link
    // check and requestNotSent report do not apply.
    invokeRequest(QStringLiteral("setLastOrderGroup"), {std::int64_t(menuGroupId), kitchenGroup});
}

void Vantro15Store::setItemBanGroup(qint64 menuGroupId, bool alcoholGroup)
{
    invokeRequest(QStringLiteral("setItemBanGroup"), {std::int64_t(menuGroupId), alcoholGroup});
}

void Vantro15Store::banItemGroup(qint64 tableId, bool ban)
{
    invokeRequest(QStringLiteral("banItemGroup"), tabivo::service::banItemGroupArguments(tableId, ban));
}

bool Vantro15Store::isKitchenGroup(const QString &mark) const
{
    // A null mark is passed as no value, while an empty but non-null mark stays a value; the rule
    // can therefore tell the two apart.
    return tabivo::util::isKitchenGroup(mark.isNull() ? std::nullopt : std::optional<QString>(mark));
}

bool Vantro15Store::isBanGroup(const QString &mark) const
{
    return tabivo::util::isBanGroup(mark.isNull() ? std::nullopt : std::optional<QString>(mark));
}

void Vantro15Store::listen_callStaff(const tabivo::json::DomArray &args)
{
    // The call is only printed and changes no store state; an empty argument list ends as a logged
    // failure instead of an exception reaching the caller.
    try {
        tabivo::json::Element first;
        if (args.at(0).get(first) != simdjson::SUCCESS)
            throw std::runtime_error("no arguments");
        // The text form: a text as it stands, anything else as JSON.
        std::string_view text;
        if (first.get_string().get(text) == simdjson::SUCCESS)
            printLine(QString::fromUtf8(text.data(), qsizetype(text.size())));
        else
            printLine(QString::fromStdString(tabivo::json::write(tabivo::json::toValue(first))));
    } catch (const std::exception &error) {
        tabivo::records::printFailure(QStringLiteral("listen_callStaff"), error);
    }
}

tabivo::service::ClosingTimer &Vantro15Store::closingTimer()
{
    // Created on first use, so setClosingTimerSource and announceLastOrder work on the same timer
    // whichever of them runs first.
    if (!m_closingTimer)
        m_closingTimer = std::make_shared<tabivo::service::ClosingTimer>();
    return *m_closingTimer;
}

void Vantro15Store::setClosingTimerSource(std::shared_ptr<tabivo::signalr::TimerSource> timers)
{
    closingTimer().setTimerSource(std::move(timers));
}

void Vantro15Store::listen_lastOrder(const tabivo::json::DomArray &args)
{
    StoreAction action(*this);
    try {
        const auto call = tabivo::service::readLastOrder(args);
        // A call that yields no value is ignored: the message, the running timer and the kitchen
        // state stay as they are.
        if (!call)
            return;
        if (call->on)
            announceLastOrder(call->delayMinutes);
        else
            withdrawLastOrder();
    } catch (const std::exception &error) {
        tabivo::records::printFailure(QStringLiteral("listen_lastOrder"), error);
    }
}

void Vantro15Store::announceLastOrder(qint64 delayMinutes)
{
    // The message is for a kiosk with a selected table whose status is 1; the closing timer below
    // does not depend on app type or status.
    if (m_appType == tabivo::App_type::kiosk && m_selectTableId && *m_selectTableId >= 0) {
        const auto table = std::find_if(m_tableMasters.cbegin(), m_tableMasters.cend(),
                                        [&](const auto &t) { return t.mTableMasterID == m_selectTableId; });
        // Throwing here also skips the timer start below, and listen_lastOrder logs the failure.
        if (table == m_tableMasters.cend())
            throw std::runtime_error("table " + std::to_string(*m_selectTableId) + " is not in the table list");
        if (table->mStatus == 1) {
            assign(m_msg_title, QStringLiteral("Last order"), &Vantro15Store::msg_titleChanged);
            assign(m_msg_message, tabivo::service::lastOrderMessage(delayMinutes), &Vantro15Store::msg_messageChanged);
            assign(m_newMessage, true, &Vantro15Store::newMessageChanged);
        }
    }
    // A new announcement replaces the timer of an earlier one.
    closingTimer().start(tabivo::service::closingInterval(delayMinutes), [this] {
        // Runs when the timer fires, not now; the flag is set before the tables are requested
        // again.
        isKitchenClosed = true;
        getTables(false);
    });
}

void Vantro15Store::withdrawLastOrder()
{
    // The withdrawn announcement must not close the kitchen later.
    closingTimer().stop();
    // Reopens the kitchen even if the timer had already fired before the withdrawal.
    isKitchenClosed = false;
    // Lowers the flag but keeps the title and text, which the next announcement or message
    // overwrites.
    assign(m_newMessage, false, &Vantro15Store::newMessageChanged);
    getTables(false);
}

void Vantro15Store::listen_sendMessage(const tabivo::json::DomArray &args)
{
    StoreAction action(*this);
    try {
        // Arguments are read and assigned one at a time, so a missing second argument is logged
        // after the title has already changed.
        assign(m_msg_title, textArgument(args, 0), &Vantro15Store::msg_titleChanged);
        assign(m_msg_message, textArgument(args, 1), &Vantro15Store::msg_messageChanged);
        // An empty text lowers the flag, so the server can take a shown message back by sending
        // one with no text.
        assign(m_newMessage, !m_msg_message.isEmpty(), &Vantro15Store::newMessageChanged);
    } catch (const std::exception &error) {
        tabivo::records::printFailure(QStringLiteral("listen_sendMessage"), error);
    }
}

QString Vantro15Store::textArgument(const tabivo::json::DomArray &args, size_t index)
{
    tabivo::json::Element element;
    // index counts from 0 but the error text from 1: a missing index 1 is reported as "argument
    // 2".
    if (args.at(index).get(element) != simdjson::SUCCESS)
        throw std::runtime_error("argument " + std::to_string(index + 1) + " is missing");
    std::string_view text;
    if (element.get_string().get(text) != simdjson::SUCCESS)
        throw std::runtime_error("argument " + std::to_string(index + 1) + ": expected text, got "
                                 + tabivo::json::kindName(element));
    // The view points into the parsed JSON and need not end in a zero byte, so the text is copied
    // out by its length.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
