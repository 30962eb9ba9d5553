// The one hub connection: building it, starting it, and bringing it back after a close or a
// failed start. At most one connection can reach the store: a connection that is replaced or
// given up on is detached from the store's handlers and stopped, and its close is ignored. At
// most one attempt is ever scheduled, and repeated failures space the attempts out.
#include "async_mutex.h"
#include "console.h"
#include "link_watch.h"
#include "store_action.h"

#include <hub_connection.h>

#include <QPointer>

using tabivo::printLine;
using tabivo::signalr::HubConnection;
using tabivo::signalr::HubConnectionState;
using namespace std::chrono_literals;

namespace {

constexpr auto kKeepAliveInterval = 2000ms;
constexpr auto kServerTimeout = 30000ms;
constexpr auto kStartTimeout = kServerTimeout; // negotiation, transport and handshake together
constexpr auto kRestartLimit = 2s; // a restart after a close may take this long

QCoro::Task<void> stopAndDelete(HubConnection *connection)
{
    QPointer<HubConnection> guard(connection);
    try {
        co_await connection->stop();
    } catch (const std::exception &) {
        // Stopping on purpose: there is nobody left to tell.
    }
    if (guard)
        guard->deleteLater();
}

// Runs one start to its end, noting whether it finished and how.
struct StartOutcome
{
    bool finished = false;
    bool failed = false;
};

QCoro::Task<void> runStart(HubConnection *connection, std::shared_ptr<StartOutcome> outcome)
{
    try {
        co_await connection->start();
    } catch (const std::exception &) {
        outcome->failed = true;
    }
    outcome->finished = true;
}

// The hub link's clock: real time unless a test brought its own.
std::shared_ptr<tabivo::signalr::TimerSource> clockOf(std::shared_ptr<tabivo::signalr::TimerSource> &slot)
{
    if (!slot)
        slot = tabivo::signalr::QtTimerSource::shared();
    return slot;
}

bool isUnderWay(const HubConnection *connection)
{
    const HubConnectionState state = connection->state();
    return state == HubConnectionState::Connecting || state == HubConnectionState::Connected;
}

tabivo::LinkWatch::Phase phaseOf(HubConnectionState state)
{
    switch (state) {
    case HubConnectionState::Connected: return tabivo::LinkWatch::Phase::Connected;
    case HubConnectionState::Connecting: return tabivo::LinkWatch::Phase::Connecting;
    default: return tabivo::LinkWatch::Phase::Down;
    }
}

// A new mutex each time, so the data sets of two connections do not wait for each other. The
// task captures only a reference to this frame's guard: GCC 12 destroys owning temporaries of a
// co_await expression twice, and the task is one.
QCoro::Task<void> runFullDataSet(Vantro15Store *store)
{
    QPointer<Vantro15Store> self(store);
    tabivo::AsyncMutex mutex;
    co_await mutex.run<void>([&self]() -> QCoro::Task<void> {
        if (self)
            co_await self->callFullDataSet();
    });
}

QString jsonText(tabivo::json::Element element)
{
    if (element.is_string())
        return QString::fromUtf8(std::string(element.get_string().value_unsafe()));
    return QString::fromStdString(tabivo::json::write(tabivo::json::toValue(element)));
}

} // namespace

void Vantro15Store::setHubTimerSource(std::shared_ptr<tabivo::signalr::TimerSource> timers)
{
    m_hubTimers = std::move(timers);
    tabivo::LinkWatch::of(*this).setClock(m_hubTimers);
}

void Vantro15Store::detachConnection(HubConnection *connection)
{
    if (hubConnection == connection) {
        hubConnection = nullptr;
        ++m_linkGeneration;
        tabivo::LinkWatch::of(*this).notePhase(tabivo::LinkWatch::Phase::Down);
    }
    connection->removeAllHandlers();
    disconnect(connection, nullptr, this, nullptr);
}

void Vantro15Store::retireConnection(HubConnection *connection)
{
    if (!connection)
        return;
    detachConnection(connection);
    stopAndDelete(connection);
}

void Vantro15Store::initHub()
{
    printLine(QStringLiteral("=====  initHub with connectionUrl ") + connectionUrl() + QStringLiteral("=========="));
    retireConnection(hubConnection);
    auto *connection = new HubConnection(QUrl(connectionUrl()), clockOf(m_hubTimers), this);
    connection->setKeepAliveInterval(kKeepAliveInterval);
    connection->setServerTimeout(kServerTimeout);
    connection->setStartTimeout(kStartTimeout);
    hubConnection = connection;
    ++m_linkGeneration;
    // The class-wide slot must not point at a connection that went away with its store.
    connect(connection, &QObject::destroyed, [connection] {
        if (hubConnection == connection)
            hubConnection = nullptr;
    });
    tabivo::LinkWatch &watch = tabivo::LinkWatch::of(*this);
    connect(connection, &HubConnection::messageReceived, this, [&watch] { watch.noteMessage(); });
    connect(connection, &HubConnection::stateChanged, this, [this, connection, &watch](HubConnectionState state) {
        if (hubConnection != connection)
            return;
        watch.notePhase(phaseOf(state));
        if (state == HubConnectionState::Connected)
            m_restartBackoff.noteConnected(clockOf(m_hubTimers)->now());
        StoreAction action(*this);
        assign(m_isConnected, state == HubConnectionState::Connected, &Vantro15Store::isConnectedChanged);
    });
    registerHubHandlers(connection);
    // The connection is this store's child, so the store outlives every call of this callback.
    connection->onClose([this, connection](const std::optional<QString> &error) {
        if (hubConnection == connection)
            connectionClose(error);
    });
}

QCoro::Task<void> Vantro15Store::startConnect(bool restart)
{
    QPointer<Vantro15Store> self(this);
    quint64 generation = 0;
    bool failed = false;
    try {
        if (restart && hubConnection) {
            QPointer<HubConnection> old(hubConnection);
            detachConnection(old);
            co_await old->stop();
            if (old)
                old->deleteLater();
            if (!self)
                co_return;
        }
        // A connection built here starts out disconnected, so it is never already under way.
        if (!hubConnection) {
            initHub();
            printLine(QStringLiteral("#######  finish initHub"));
        }
        generation = m_linkGeneration;
        if (!isUnderWay(hubConnection)) {
            printLine(QStringLiteral("#######start connect ") + connectionUrl());
            co_await hubConnection->start();
        }
    } catch (const std::exception &error) {
        if (self)
            printLine(QStringLiteral("***StartConnect ERROR") + QString::fromUtf8(error.what()));
        failed = true;
    }
    if (!self)
        co_return;
    // Only the live connection's failure calls for a retry; a replaced one was stopped on purpose.
    if (failed && generation != 0 && generation == m_linkGeneration)
        serverStartError();
    printLine(QStringLiteral("*********final startServer"));
}

void Vantro15Store::scheduleRestart(std::chrono::milliseconds delay, std::function<void()> attempt)
{
    tabivo::LinkWatch::of(*this).noteRetry(delay);
    m_restartTimer = clockOf(m_hubTimers)->schedule(delay, [this, attempt = std::move(attempt)] {
        // The handle goes first: the attempt may schedule the next one.
        auto spent = std::move(m_restartTimer);
        tabivo::LinkWatch::of(*this).noteRetry(std::nullopt);
        attempt();
    });
}

void Vantro15Store::serverStartError()
{
    scheduleRestart(m_restartBackoff.afterFailedStart(), [this] {
        // Something else may have brought the link back meanwhile; a restart would only cut it.
        if (hubConnection && isUnderWay(hubConnection))
            return;
        printLine(QStringLiteral("reStart because of error"));
        startConnect(true);
    });
}

void Vantro15Store::connectionClose(const std::optional<QString> &error)
{
    printLine(QStringLiteral("====================  DisConnected ======================"));
    printLine(error.value_or(QStringLiteral("null")));
    {
        StoreAction action(*this);
        assign(m_isConnected, false, &Vantro15Store::isConnectedChanged);
    }
    if (!hubConnection || hubConnection->state() != HubConnectionState::Disconnected) {
        const QString reason = hubConnection ? QString::fromUtf8(tabivo::signalr::texts::startWhileNotDisconnected)
                                             : QStringLiteral("there is no hub connection");
        printLine(QStringLiteral("disConnection error ") + reason);
        retireConnection(hubConnection);
        initHub();
        startConnect();
        return;
    }
    restartAfterClose();
}

void Vantro15Store::restartAfterClose()
{
    const auto delay = m_restartBackoff.afterClose(clockOf(m_hubTimers)->now());
    if (delay == 0ms) {
        m_restartTimer.reset(); // this restart replaces whatever was scheduled
        tabivo::LinkWatch::of(*this).noteRetry(std::nullopt);
        restartCurrent();
        return;
    }
    const quint64 generation = m_linkGeneration;
    scheduleRestart(delay, [this, generation] {
        if (generation != m_linkGeneration || !hubConnection || isUnderWay(hubConnection))
            return; // replaced or restarted meanwhile
        restartCurrent();
    });
}

void Vantro15Store::restartCurrent()
{
    const quint64 generation = m_linkGeneration;
    auto outcome = std::make_shared<StartOutcome>();
    runStart(hubConnection, outcome);
    // The watch is the link's one pending step until it has looked at the start.
    scheduleRestart(kRestartLimit, [this, generation, outcome] {
        if (generation != m_linkGeneration)
            return;
        if (!outcome->finished) {
            initHub();
            printLine(QStringLiteral("finish initHub on disConnection"));
            startConnect();
        } else if (outcome->failed) {
            // The server is still away: keep trying, as after a failed start.
            serverStartError();
        }
    });
}

void Vantro15Store::listenOnConnected(const tabivo::json::DomArray &args)
{
    if (args.size() > 0 && !args.at(0).is_null()) {
        const tabivo::json::Element first = args.at(0).value_unsafe();
        printLine(jsonText(first) + QStringLiteral("......Connected"));
        if (first.is_bool() && first.get_bool().value_unsafe())
            isKitchenClosed = true;
    }
    runFullDataSet(this);
}
