/*
 * Carries one client of the hub server from its first payload to its removal. Payloads enter
 * through receive, which cuts them into records and hands them to the handshake step until that
 * succeeds, then to message handling; answers leave through sendRecords and the bound sink. A sink
 * has to be bound first, since records sent without one are dropped. The various ways to finish
 * meet in end, which takes effect once and reports connectionEnded; connectionGone is reported
 * separately, when the transport is finished as well.
 */
#include "server_connection.h"

#include "hub_error.h"
#include "hub_protocol.h"
#include "hub_server.h"

#include <QLoggingCategory>
#include <QPointer>

namespace tabivo::signalr {

namespace {
Q_LOGGING_CATEGORY(lcServer, "tabivo.signalr.server")

QByteArray bytes(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// An empty result means the request is accepted. Versions 1 and 2 of "json" pass; version 3 is
// refused with a text naming it.
std::string handshakeRefusal(const protocol::HandshakeRequest &request)
{
    if (!request.error.empty())
        return "An unexpected error occurred during connection handshake. " + request.error;
    if (request.protocol != "json")
        return "The protocol '" + request.protocol + "' is not supported.";
    if (request.version < 1 || request.version > 2)
        return "The server does not support version " + std::to_string(request.version) + " of the 'json' protocol.";
    return {};
}
} // namespace

ServerConnection::ServerConnection(HubServer &server, QString id, QString token)
    : m_server(server),
      m_id(std::move(id)),
      m_token(std::move(token)),
      m_timers(
          server.timers(),
          [this] {
              if (m_server.isSilent())
                  m_timers.noteSent(); // going silent: skip the ping but keep the schedule
              else
                  sendRecords(bytes(protocol::ping()));
          },
          [this] { closeWithMessage(texts::serverErrorClose, true); })
{
    // A connection whose client never completes the handshake is ended, as the reference does.
    m_handshakeTimer = server.timers().schedule(std::chrono::seconds(15), [this] {
        // Before the handshake closeWithMessage sends no Close message, so this just ends the
        // transport.
        if (!m_handshakeDone)
            closeWithMessage({}, false);
    });
}

ServerConnection::~ServerConnection() = default;

void ServerConnection::bind(TransportType type, std::unique_ptr<ServerSink> sink)
{
    m_transport = type;
    m_sink = std::move(sink);
}

void ServerConnection::attachWebSocket(WebSocketConnection *socket)
{
    // Of the three transports this one alone gets a receive callback, because a WebSocket carries
    // both directions. The others deliver client records through receive() from POST bodies.
    bind(TransportType::WebSockets,
         std::make_unique<WebSocketSink>(
             socket, [this](const QByteArray &payload) { receive(payload); }, [this] { transportClosed(); }));
}

void ServerConnection::attachEventStream(QTcpSocket *socket)
{
    bind(TransportType::ServerSentEvents, std::make_unique<EventStreamSink>(socket, [this] { transportClosed(); }));
}

void ServerConnection::poll(QTcpSocket *socket)
{
    if (!m_pollSink) {
        auto sink = std::make_unique<LongPollSink>(m_server.timers(), m_server.longPollTimeout());
        // A non-owning pointer to the sink that m_sink owns, kept because later polls need the
        // LongPollSink type. It is valid as long as no other sink is bound.
        m_pollSink = sink.get();
        bind(TransportType::LongPolling, std::move(sink));
        writeHttpResponse(socket, 200, {}, "application/octet-stream");
        return;
    }
    m_pollSink->poll(socket);
    if (m_ended)
        m_server.connectionGone(this); // the poll after the end has been told 204
}

void ServerConnection::receive(const QByteArray &payload)
{
    if (m_ended)
        return;
    m_reader.append(payload);
    m_timers.noteReceived();
    // Handling a record can lead to this object being deleted, so self is tested before members
    // are touched again.
    QPointer<ServerConnection> self(this);
    while (auto record = m_reader.next()) {
        m_server.record(this, *record);
        // Tested for each record, because one payload may hold the handshake request and the first
        // invocation: the first record sets the flag and the second already goes to handleMessage.
        if (m_handshakeDone)
            handleMessage(*record);
        else
            handleHandshake(*record);
        if (!self || m_ended)
            return;
    }
}

void ServerConnection::handleHandshake(std::string_view record)
{
    const auto request = protocol::decodeHandshakeRequest(m_parser, record);
    if (const std::string refusal = handshakeRefusal(request); !refusal.empty()) {
        // The refusal goes out before end(), since sendRecords drops whatever comes after it.
        sendRecords(bytes(protocol::handshakeResponse(refusal)));
        end();
        return;
    }
    if (m_server.fault() == HubServer::Fault::NoHandshakeAnswer) {
        emit m_server.faultApplied(HubServer::Fault::NoHandshakeAnswer);
        return; // the handshake time-out ends the connection
    }
    // Set before the fault check below, because closeWithMessage sends a Close message only after
    // a completed handshake.
    m_handshakeDone = true;
    m_handshakeTimer.reset();
    sendRecords(bytes(protocol::handshakeResponse()));
    if (m_server.fault() == HubServer::Fault::CloseAfterHandshake) {
        emit m_server.faultApplied(HubServer::Fault::CloseAfterHandshake);
        closeWithMessage({}, false);
        return;
    }
    if (m_transport != TransportType::LongPolling)
        m_timers.startPings(m_server.keepAliveInterval());
    m_server.connectionReady(this);
}

void ServerConnection::handleMessage(std::string_view record)
{
    const auto decoded = protocol::decode(m_parser, record);
    if (!decoded.message) {
        qCDebug(lcServer) << "closing" << m_id << "after a malformed record:" << decoded.error.c_str();
        closeWithMessage(texts::serverErrorClose, true);
        return;
    }
    const auto &message = *decoded.message;
    switch (message.type) {
    case protocol::Invocation:
        // An invocation without an id reaches dispatch with an empty view in its place.
        m_server.dispatch(this, message.invocationId.value_or(std::string_view()),
                          QString::fromUtf8(message.target.data(), qsizetype(message.target.size())),
                          message.arguments);
        break;
    case protocol::StreamInvocation:
        // Just this call is answered with an error; the connection stays open.
        sendRecords(bytes(protocol::completionError(*message.invocationId,
                                                    "The client attempted to invoke the non-streaming '"
                                                        + std::string(message.target)
                                                        + "' method with a streaming invocation.")));
        break;
    case protocol::Ping:
        // The time-out starts with the client's first ping, so a client that never pings is not
        // held to it. The flag keeps later pings from starting it again.
        if (!m_clientTimeoutStarted && m_transport != TransportType::LongPolling) {
            m_clientTimeoutStarted = true;
            m_timers.startWatchdog(m_server.clientTimeout());
        }
        break;
    case protocol::Close: closeWithMessage({}, false); break;
    default: break; // completions, stream items, cancels, acks and unknown types need nothing here
    }
}

void ServerConnection::sendRecords(const QByteArray &records)
{
    if (!m_sink || m_ended)
        return;
    m_timers.noteSent();
    m_sink->write(records);
}

void ServerConnection::closeWithMessage(const std::string &error, bool allowReconnect)
{
    if (m_ended)
        return;
    // A client still waiting for its handshake response does not expect a Close message, so it
    // gets none.
    if (m_handshakeDone)
        sendRecords(bytes(protocol::close(error, allowReconnect)));
    end();
}

void ServerConnection::drop()
{
    if (m_ended)
        return;
    if (m_sink)
        m_sink->abort();
    end();
}

void ServerConnection::endLongPolling()
{
    if (m_pollSink)
        m_pollSink->abort();
    end();
    m_server.connectionGone(this);
}

void ServerConnection::transportClosed()
{
    // Does nothing when the server ended the connection earlier; connectionGone is then the second
    // half of that ending.
    end();
    m_server.connectionGone(this);
}

void ServerConnection::end()
{
    if (m_ended)
        return;
    // Set before the calls below, so that one of them coming back into this object finds it ended
    // and does not run the sequence twice.
    m_ended = true;
    m_timers.stop();
    m_handshakeTimer.reset();
    if (m_sink)
        m_sink->end();
    m_server.connectionEnded(this);
    // Without a sink no transport callback will report the closing later, so it is reported here.
    if (!m_sink)
        m_server.connectionGone(this);
}

} // namespace tabivo::signalr
