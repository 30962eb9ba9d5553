/*
 * Runs the sending half and the life cycle of a hub connection. start() gets a transport from
 * openTransport(), attaches it, sends the handshake request and waits on m_handshake, which the
 * receive side settles. Time-outs, transport failures and stop() all end in close(), which raises
 * m_generation, fails whatever still waits and lets the transport finish on its own. A coroutine
 * that resumes compares its saved generation with m_generation before it touches the connection.
 * invoke() parks a call under its id until a completion, a time-out or the end of the link settles
 * it.
 */
#include "hub_connection.h"

#include "handler_registry.h"
#include "hub_protocol.h"
#include "invocation_table.h"
#include "link_timers.h"
#include "negotiation.h"
#include "pending_call.h"
#include "record_reader.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>

#include <atomic>

namespace tabivo::signalr {

namespace {

std::atomic<int> liveStarts{0};

// Lives in the start's coroutine frame, so the count falls only when the frame is freed.
struct LiveStart
{
    LiveStart() { ++liveStarts; }
    ~LiveStart() { --liveStarts; }
    // A copy would be destroyed without having been counted, so the total would fall below the
    // number of live frames.
    LiveStart(const LiveStart &) = delete;
    LiveStart &operator=(const LiveStart &) = delete;
};

} // namespace

int HubConnection::startsInFlight()
{
    return liveStarts.load();
}

HubConnection::HubConnection(const QUrl &url, std::shared_ptr<TimerSource> timers, QObject *parent)
    : QObject(parent),
      m_url(url),
      m_timers(timers ? std::move(timers) : QtTimerSource::shared()),
      m_reader(std::make_unique<RecordReader>()),
      m_handlers(std::make_unique<HandlerRegistry>()),
      m_invocations(std::make_unique<InvocationTable>()),
      m_parser(std::make_unique<simdjson::dom::parser>())
{
    // Uses m_timers because the parameter may already have been moved from. A null argument has
    // been replaced by the shared Qt source at this point.
    m_linkTimers = std::make_unique<LinkTimers>(
        *m_timers, [this] { sendPing(); }, [this] { close(QString::fromUtf8(texts::serverTimeout)); });
}

HubConnection::~HubConnection()
{
    // Waiting coroutines wake with an error and must not touch this object afterwards.
    ++m_generation;
    cancelStart(QStringLiteral("The connection was deleted before it had started."));
    if (m_handshake)
        m_handshake->fail(QString::fromUtf8(texts::stoppedDuringHandshake));
    m_invocations->failAll(QString::fromUtf8(texts::invocationCanceled));
    detachTransport();
}

void HubConnection::on(const QString &method, Handler handler)
{
    // Just one of the two functions is filled; dispatchInvocation() tells the kinds apart by
    // testing which.
    m_handlers->add(method, {std::move(handler), {}});
}

void HubConnection::onWithResult(const QString &method, ResultHandler handler)
{
    m_handlers->add(method, {{}, std::move(handler)});
}

void HubConnection::remove(const QString &method)
{
    m_handlers->remove(method);
}

void HubConnection::removeAllHandlers()
{
    m_handlers->clear();
}

void HubConnection::onClose(CloseCallback callback)
{
    m_closeCallbacks.push_back(std::move(callback));
}

std::optional<TransportType> HubConnection::transportType() const
{
    if (!m_transport)
        return std::nullopt;
    return m_transport->type();
}

void HubConnection::setKeepAliveInterval(std::chrono::milliseconds interval)
{
    m_keepAliveInterval = interval;
}

void HubConnection::setServerTimeout(std::chrono::milliseconds timeout)
{
    m_serverTimeout = timeout;
}

void HubConnection::setHandshakeTimeout(std::chrono::milliseconds timeout)
{
    m_handshakeTimeout = timeout;
}

QCoro::Task<std::unique_ptr<Transport>> HubConnection::openTransport(CancelToken cancel)
{
    if (m_connector) {
        auto connecting = m_connector(m_url, cancel);
        co_return co_await std::move(connecting);
    }
    // Made on the first negotiated start and kept for later ones.
    if (!m_network)
        m_network = std::make_shared<QNetworkAccessManager>();
    QPointer<HubConnection> self(this);
    auto connecting = negotiateAndConnect(m_network, m_url, m_transports, cancel);
    auto connected = co_await std::move(connecting);
    // Storing the id needs the connection, handing over the transport doesn't: start() has to
    // receive it even after a deletion, to stop it.
    if (self)
        m_connectionId = connected.connectionId;
    co_return std::move(connected.transport);
}

void HubConnection::cancelStart(const QString &reason)
{
    // When the start time-out itself calls close(), this destroys the timer's handle while its
    // callback is still running.
    m_startTimer.reset();
    if (auto cancel = std::exchange(m_startCancel, nullptr))
        cancel->cancel(reason);
}

QCoro::Task<void> HubConnection::start()
{
    const LiveStart live;
    if (m_state != HubConnectionState::Disconnected)
        throw HubError(texts::startWhileNotDisconnected);
    setState(HubConnectionState::Connecting);
    // Marks this attempt. On a first start the value becomes 1; if close() runs during negotiation
    // it turns 2, and the check after the wait stops the new transport instead of attaching it.
    const auto generation = ++m_generation;
    // The local copy keeps the signal alive for openTransport() after cancelStart() has emptied
    // the member.
    const auto cancel = m_startCancel = std::make_shared<CancelSignal>();
    m_startTimer = m_timers->schedule(m_startTimeout, [this] {
        close(QStringLiteral("The connection could not be started within %1 ms.").arg(m_startTimeout.count()));
    });
    QPointer<HubConnection> self(this);
    std::unique_ptr<Transport> transport;
    try {
        auto opening = openTransport(cancel);
        transport = co_await std::move(opening);
    } catch (const std::exception &error) {
        // If the generation has moved on, the attempt was already closed and another may be under
        // way, which this late failure must not close.
        if (self && m_generation == generation)
            close(QString::fromUtf8(error.what()));
        throw HubError(error.what());
    }
    // Both tests are needed: a QPointer is not yet null while ~HubConnection() runs, and
    // m_generation can't be read once the object is gone.
    if (!self || m_generation != generation) {
        transport->stop();
        throw HubError("The connection was stopped during negotiation.");
    }
    attach(std::move(transport));
    // Set before the request goes out, because processRecords() takes the next record for the
    // handshake answer only while m_handshake is set. The local copy outlives the member, which is
    // emptied when the call is settled.
    auto handshake = m_handshake = std::make_shared<PendingCall>();
    // Runs beside the start timer, and the earlier one wins: with the defaults of 15 s and 30 s, a
    // transport that took 20 s to open leaves the handshake 10 s.
    m_handshakeTimer =
        m_timers->schedule(m_handshakeTimeout, [this] { close(QString::fromUtf8(texts::handshakeTimeout)); });
    sendRecord(protocol::handshakeRequest());
    co_await PendingCall::wait(handshake); // throws the reason when the handshake failed
}

QCoro::Task<void> HubConnection::stop()
{
    if (m_state == HubConnectionState::Disconnected)
        co_return;
    // No Close message here, as the handshake isn't done; the text becomes the error that the
    // waiting start() throws.
    if (m_state == HubConnectionState::Connecting) {
        close(QString::fromUtf8(texts::stoppedDuringHandshake));
        co_return;
    }
    if (m_state == HubConnectionState::Connected) {
        setState(HubConnectionState::Disconnecting);
        sendRecord(protocol::close());
    }
    close({});
    // No member is read after this wait, since the connection may be deleted before the transport
    // has closed.
    if (auto closing = std::exchange(m_transportClosing, nullptr))
        co_await PendingCall::wait(closing);
}

QCoro::Task<json::Value> HubConnection::invoke(const QString &method, json::Array args,
                                               std::optional<std::chrono::milliseconds> timeout)
{
    if (m_state != HubConnectionState::Connected)
        throw HubError(texts::notConnected);
    // The counter isn't reset by a new start, so an id from an earlier link is not used again.
    std::string id = std::to_string(m_nextInvocationId++);
    auto call = std::make_shared<PendingCall>();
    std::unique_ptr<TimerHandle> timer;
    if (timeout) {
        const auto text = QStringLiteral("Invocation of '%1' timed out after %2 ms.").arg(method).arg(timeout->count());
        // take() removes the call, so a time-out and a completion can't both settle it; an answer
        // that comes later finds no entry and is dropped.
        timer = m_timers->schedule(*timeout, [this, id, text] {
            if (auto expired = m_invocations->take(id))
                expired->fail(text);
        });
    }
    // Registered before sending, so that even an immediate answer finds its call.
    m_invocations->add(id, call, std::move(timer));
    sendRecord(protocol::invocation(id, method, args));
    co_return co_await PendingCall::wait(call);
}

QCoro::Task<void> HubConnection::send(const QString &method, json::Array args)
{
    if (m_state != HubConnectionState::Connected)
        throw HubError(texts::notConnected);
    // The empty id leaves invocationId out of the record, which tells the server that no
    // completion is expected.
    sendRecord(protocol::invocation({}, method, args));
    co_return;
}

void HubConnection::attach(std::unique_ptr<Transport> transport)
{
    m_transport = std::move(transport);
    // Half a record left from the last link would otherwise be joined to the first bytes of this
    // one.
    m_reader->clear();
    m_deferred.clear();
    connect(m_transport.get(), &Transport::received, this, &HubConnection::onReceived);
    connect(m_transport.get(), &Transport::closed, this, [this](const QString &error) {
        // A close without an error is normal once connected, but during the handshake start()
        // needs a reason to throw.
        close(error.isEmpty() && m_state == HubConnectionState::Connecting
                  ? QString::fromUtf8(texts::closedDuringHandshake)
                  : error);
    });
}

std::shared_ptr<PendingCall> HubConnection::detachTransport()
{
    auto closing = std::make_shared<PendingCall>();
    if (!m_transport) {
        closing->resolve({});
        return closing;
    }
    // The transport lives on until it has flushed and closed, so a final Close message is sent.
    // Meanwhile it belongs to the application, which deletes it if it quits first.
    Transport *transport = m_transport.release();
    // Cut off first, or the transport's closed signal would come back into close().
    transport->disconnect(this);
    // Qt requires parent and child to live in the same thread.
    if (auto *application = QCoreApplication::instance(); application && application->thread() == transport->thread())
        transport->setParent(application);
    if (transport->ended()) {
        // Deleted later, not at once, because this can run inside the transport's own closed
        // signal.
        transport->deleteLater();
        closing->resolve({});
        return closing;
    }
    // The transport is its own context object, so this still fires after the connection is
    // deleted. It is connected before stop(), which may close at once.
    connect(transport, &Transport::closed, transport, [transport, closing] {
        closing->resolve({});
        transport->deleteLater();
    });
    transport->stop();
    return closing;
}

void HubConnection::sendRecord(const std::string &record)
{
    m_linkTimers->noteSent();
    // Without a transport the record is dropped silently, for instance when a listener closed the
    // connection while stop() was changing the state.
    if (!m_transport)
        return;
    m_transport->send(QByteArray(record.data(), qsizetype(record.size())));
}

void HubConnection::sendPing()
{
    sendRecord(protocol::ping());
}

void HubConnection::close(const QString &error)
{
    if (m_state == HubConnectionState::Disconnected)
        return;
    ++m_generation;
    // Only a link that finished its handshake reports its end through closed() and the callbacks;
    // an earlier failure reaches the caller as the exception from start().
    const bool reportClose = m_hadConnected;
    m_hadConnected = false;
    m_linkTimers->stop();
    m_handshakeTimer.reset();
    cancelStart(error.isEmpty() ? QString::fromUtf8(texts::stoppedDuringHandshake) : error);
    m_transportClosing = detachTransport();
    m_reader->clear();
    m_deferred.clear();
    if (auto handshake = std::exchange(m_handshake, nullptr))
        handshake->fail(error.isEmpty() ? QString::fromUtf8(texts::closedDuringHandshake) : error);
    m_invocations->failAll(error.isEmpty() ? QString::fromUtf8(texts::invocationCanceled) : error);
    setState(HubConnectionState::Disconnected);
    if (!reportClose)
        return;
    QPointer<HubConnection> self(this);
    emit closed(error);
    if (!self)
        return;
    // The copy lets a callback register others, or delete the connection, without disturbing the
    // loop.
    const auto callbacks = m_closeCallbacks;
    for (const auto &callback : callbacks)
        callback(error.isEmpty() ? std::nullopt : std::optional<QString>(error));
}

void HubConnection::setState(HubConnectionState state)
{
    if (m_state == state)
        return;
    // Stored before the signal, so listeners read the new state. They may also change it again, so
    // callers can't assume it still holds afterwards.
    m_state = state;
    emit stateChanged(state);
}

} // namespace tabivo::signalr
