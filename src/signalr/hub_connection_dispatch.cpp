// The receive side of HubConnection: records in, handshake, dispatch of server messages.
#include "handler_registry.h"
#include "hub_connection.h"
#include "hub_protocol.h"
#include "invocation_table.h"
#include "link_timers.h"
#include "record_reader.h"

#include <QLoggingCategory>
#include <QPointer>

namespace tabivo::signalr {

namespace {
Q_LOGGING_CATEGORY(lcHub, "tabivo.signalr.client")

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
} // namespace

void HubConnection::onReceived(const QByteArray &payload)
{
    // Noted before the payload is deferred, so a long-running handler doesn't make a live server
    // look silent.
    m_linkTimers->noteReceived();
    emit messageReceived();
    if (m_processing) {
        // A handler is running (and spun an event loop): keep the order, handle it afterwards.
        m_deferred.push_back(payload);
        return;
    }
    m_reader->append(payload);
    processRecords();
}

// Takes complete records from the reader until it and the deferred payloads are used up. Any
// record may run application code that closes or deletes this connection, so both are checked
// after each one.
void HubConnection::processRecords()
{
    QPointer<HubConnection> self(this);
    const auto generation = m_generation;
    m_processing = true;
    for (;;) {
        while (auto record = m_reader->next()) {
            // Tested for each record, as one payload may hold the handshake answer followed by
            // invocations: the first record empties m_handshake, and the second already goes to
            // dispatchRecord().
            if (m_handshake)
                processHandshakeRecord(*record);
            else
                dispatchRecord(*record);
            if (!self)
                return;
            // The link these records came from has ended, and close() has emptied the reader and
            // the deferred list.
            if (m_generation != generation) {
                m_processing = false;
                return;
            }
        }
        if (m_deferred.empty())
            break;
        // One payload at a time, oldest first; those that arrive meanwhile join the back, so
        // records keep their order of arrival.
        m_reader->append(m_deferred.front());
        m_deferred.erase(m_deferred.begin());
    }
    m_processing = false;
}

// An unreadable answer and a refusal both end in close(), which fails m_handshake, so start()
// throws the text given here.
void HubConnection::processHandshakeRecord(std::string_view record)
{
    const auto answer = protocol::decodeHandshakeResponse(*m_parser, record);
    if (!answer.valid) {
        close(QStringLiteral("Error parsing handshake response: ") + QString::fromStdString(answer.error));
        return;
    }
    if (!answer.error.empty()) {
        close(QString::fromUtf8(texts::handshakeErrorPrefix) + QString::fromStdString(answer.error));
        return;
    }
    handshakeSucceeded();
}

void HubConnection::handshakeSucceeded()
{
    // Connected before any message that followed the handshake is handled, so handlers of
    // those messages can already invoke.
    m_handshakeTimer.reset();
    m_startTimer.reset();
    m_startCancel.reset();
    // Set before the state changes, so that a listener which stops the connection at once still
    // gets the closed() report.
    m_hadConnected = true;
    auto handshake = std::exchange(m_handshake, nullptr);
    setState(HubConnectionState::Connected);
    if (m_state != HubConnectionState::Connected)
        return; // a stateChanged listener stopped the connection
    // A transport with its own keep-alive gets neither pings nor the server time-out.
    if (!m_transport->inherentKeepAlive()) {
        sendPing();
        m_linkTimers->startPings(m_keepAliveInterval);
        m_linkTimers->startWatchdog(m_serverTimeout);
    }
    // Settled last, so that the caller of start() resumes with the timers already running.
    handshake->resolve({});
}

void HubConnection::dispatchRecord(std::string_view record)
{
    // The message points into m_parser's document, which the next parse overwrites. m_processing
    // prevents that while a handler runs its own event loop, because new payloads are then only
    // queued.
    const auto decoded = protocol::decode(*m_parser, record);
    if (!decoded.message) {
        close(QString::fromStdString(decoded.error));
        return;
    }
    const auto &message = *decoded.message;
    switch (message.type) {
    case protocol::Invocation: dispatchInvocation(message); break;
    case protocol::Completion: completeInvocation(*message.invocationId, message.result, message.error); break;
    // invoke() expects a single completion, so a stream item for a pending call fails that call
    // and leaves the connection open.
    case protocol::StreamItem:
        if (auto call = m_invocations->take(*message.invocationId))
            call->fail(QStringLiteral("Unexpected message type: 2"));
        break;
    case protocol::Close:
        close(message.error ? QString::fromUtf8(texts::serverClosePrefix) + fromView(*message.error) : QString());
        break;
    case protocol::Ping: break;
    default: qCDebug(lcHub) << "Unknown message type" << message.type << "ignored.";
    }
}

void HubConnection::completeInvocation(std::string_view id, std::optional<json::Element> result,
                                       std::optional<std::string_view> error)
{
    auto call = m_invocations->take(id);
    if (!call)
        return; // unknown, or the caller already gave up
    if (error)
        call->fail(fromView(*error));
    else
        call->resolve(result ? json::toValue(*result) : json::Value());
}

void HubConnection::dispatchInvocation(const protocol::Message &invocation)
{
    const QString target = fromView(invocation.target);
    const auto entries = m_handlers->find(target);
    // Empty means that the server awaits no answer. The decoder rejects an empty id in a message,
    // so the two cases can't be confused.
    const std::string id(invocation.invocationId.value_or(std::string_view()));
    if (entries.empty()) {
        qCWarning(lcHub).noquote()
            << QStringLiteral("No client method with the name '%1' found.").arg(target.toLower());
        if (!id.empty())
            sendRecord(protocol::completionError(id, texts::noClientResult));
        return;
    }
    QPointer<HubConnection> self(this);
    const auto generation = m_generation;
    std::optional<json::Value> result;
    std::optional<std::string> failure;
    bool multiple = false;
    for (const auto &entry : entries) {
        try {
            if (entry.handler) {
                entry.handler(invocation.arguments);
            } else if (auto value = entry.resultHandler(invocation.arguments)) {
                // Counts returned values, not handlers: with results 1 and 2 the second sets the
                // flag, while a handler that returns nothing leaves it alone.
                multiple = multiple || result.has_value();
                result = std::move(value);
            }
        } catch (const std::exception &error) {
            failure = error.what();
        } catch (...) {
            failure = "unknown exception";
        }
        // The handler may have deleted or closed the connection; an answer must not go out on a
        // link started since.
        if (!self || m_generation != generation)
            return;
        if (failure) {
            const QString text = QString::fromStdString(*failure);
            qCWarning(lcHub).noquote()
                << QStringLiteral("A callback for the method '%1' threw error '%2'.").arg(target.toLower(), text);
            emit handlerFailed(target, text);
            if (!self || m_generation != generation)
                return;
        }
    }
    if (id.empty())
        return;
    // The server gets exactly one completion. A failure outranks any results: if one handler
    // throws and another returns 5, the error is sent and the 5 is dropped.
    if (failure)
        sendRecord(protocol::completionError(id, *failure));
    else if (multiple)
        sendRecord(protocol::completionError(id, texts::multipleClientResults));
    else if (result)
        sendRecord(protocol::completionResult(id, *result));
    else
        sendRecord(protocol::completionError(id, texts::noClientResult));
}

} // namespace tabivo::signalr
