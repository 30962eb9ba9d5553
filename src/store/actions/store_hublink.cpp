// Hub link: the server address, the start sequence and the request pattern every request uses.
// Building, starting and recovering the connection itself is in store_connection.cpp.
#include "console.h"
#include "device_address.h"
#include "server_address.h"
#include "store_action.h"

#include <hub_connection.h>

#include <QPointer>

using tabivo::printLine;
using tabivo::signalr::HubConnection;
using tabivo::signalr::HubConnectionState;

namespace {

// The invocation's completion is not awaited by the request; a failure is only worth a line.
QCoro::Task<void> sendRequest(HubConnection *connection, QString method, tabivo::json::Array args)
{
    // The task is dropped by invokeRequest, so nobody would receive an exception thrown after the
    // first wait; it has to end here. The method name and arguments are taken by value because the
    // coroutine outlives the call that started it.
    try {
        co_await connection->invoke(method, std::move(args));
    } catch (const std::exception &error) {
        printLine(QStringLiteral("****** ") + method + QStringLiteral(" ERROR ") + QString::fromUtf8(error.what()));
    }
}

} // namespace

// Settles m_serverIp from the stored "server" text in one of three ways: text that cannot be read
// or parsed gives the fallback address, missing or empty text gives the default address, and text
// that parses is taken as it stands. Only that last case also sets m_serverIpEnd.
void Vantro15Store::getServerIp()
{
    StoreAction action(*this);
    QString address;
    try {
        address = m_preferences.readText(QStringLiteral("server")).value_or(QString());
    } catch (const std::exception &) {
        assign(m_serverIp, tabivo::kFallbackServerAddress, &Vantro15Store::serverIpChanged);
        return;
    }
    if (address.isEmpty()) {
        assign(m_serverIp, tabivo::kDefaultServerAddress, &Vantro15Store::serverIpChanged);
    } else {
        const tabivo::ParsedServerAddress parsed = tabivo::parseServerAddress(address);
        if (!parsed.valid) {
            assign(m_serverIp, tabivo::kFallbackServerAddress, &Vantro15Store::serverIpChanged);
            return;
        }
        assign(m_serverIp, address, &Vantro15Store::serverIpChanged);
        assign(m_serverIpEnd, parsed.lastPart, &Vantro15Store::serverIpEndChanged);
    }
    printLine(QStringLiteral("getServerUp====>") + m_serverIp);
}

void Vantro15Store::setServerIp()
{
    // Writes the field without parsing it; the text is judged when getServerIp next reads it.
    m_preferences.write(QStringLiteral("server"), m_serverIp);
    printLine(QStringLiteral("setServerIp====>") + m_serverIp);
}

// Changes the field in memory only. Until setServerIp has run, a call of getServerIp puts the
// stored address back over it.
void Vantro15Store::changeServerIp(const QString &address)
{
    StoreAction action(*this);
    assign(m_serverIp, address, &Vantro15Store::serverIpChanged);
}

QCoro::QmlTask Vantro15Store::refreshServerIp()
{
    return refreshServerIpTask();
}

QCoro::Task<bool> Vantro15Store::refreshServerIpTask()
{
    // The store may be destroyed while the restart is awaited. The pointer then turns null and the
    // result is false.
    QPointer<Vantro15Store> self(this);
    try {
        {
            StoreAction action(*this);
            assign(m_isVerifiedUser, false, &Vantro15Store::isVerifiedUserChanged);
        }
        // Must come before getServerIp, which reads the preference back: in the other order the
        // old stored address would replace the newly entered one.
        setServerIp();
        emit viewTreeRestartRequested();
        getServerIp();
        // initDataSet catches a failed start itself, so true means that the steps ran and the
        // store still exists, not that the hub is connected.
        co_await initDataSet(true);
        co_return bool(self);
    } catch (const std::exception &) {
        co_return false;
    }
}

// The field keeps the address as found, even when empty, while the caller gets the loopback
// address in place of an empty one.
QString Vantro15Store::getIp()
{
    StoreAction action(*this);
    const QString address = tabivo::localIpv4Address();
    assign(m_ip, address, &Vantro15Store::ipChanged);
    return address.isEmpty() ? QStringLiteral("127.0.0.1") : address;
}

QCoro::QmlTask Vantro15Store::mainStart()
{
    return mainStartTask();
}

QCoro::Task<bool> Vantro15Store::mainStartTask()
{
    try {
        // The local settings are read before the connection starts, because the push handlers
        // choose their filters by m_appType.
        getIp();
        getServerIp();
        getOptions();
        getAppType();
        co_await initDataSet();
        co_return true;
    } catch (const std::exception &) {
        co_return false;
    }
}

QCoro::Task<void> Vantro15Store::initDataSet(bool restart)
{
    try {
        co_await startConnect(restart);
    } catch (const std::exception &error) {
        printLine(QStringLiteral("********initDataSet error ") + QString::fromUtf8(error.what()));
    }
}

bool Vantro15Store::checkConnection()
{
    StoreAction action(*this);
    // Any state other than Connected counts as not connected, and so does a missing connection
    // object. m_isConnected is renewed on each call and may be stale between calls.
    const bool connected = hubConnection && hubConnection->state() == HubConnectionState::Connected;
    assign(m_isConnected, connected, &Vantro15Store::isConnectedChanged);
    return connected;
}

QCoro::Task<void> Vantro15Store::invokeRequest(const QString &method, tabivo::json::Array args)
{
    QPointer<Vantro15Store> self(this);
    const QString name = method; // the caller's text may not outlive the first wait
    if (!checkConnection()) {
        co_await startConnect();
        if (!self)
            co_return;
    }
    // Only the object's existence is tested after the start attempt. If it is still not connected,
    // a failing invocation ends as an error line in sendRequest.
    if (!hubConnection) {
        printLine(QStringLiteral("****** ") + name + QStringLiteral(" ERROR no hub connection"));
        co_return;
    }
    // Sent at once (the invocation goes out before its first wait); the answer comes as a push.
    sendRequest(hubConnection, name, std::move(args));
}
