// One client of the hub server: its handshake, the records it sends, its keep-alive and
// time-out, and the sink its records go out through.
#pragma once

#include "link_timers.h"
#include "record_reader.h"
#include "server_sinks.h"
#include "transport.h"

#include <QObject>
#include <QString>

#include <simdjson.h>

#include <memory>
#include <optional>

namespace tabivo::signalr {

class HubServer;
class WebSocketConnection;

class ServerConnection : public QObject
{
    Q_OBJECT
public:
    ServerConnection(HubServer &server, QString id, QString token);
    ~ServerConnection() override;

    const QString &id() const { return m_id; }
    const QString &token() const { return m_token; }
    std::optional<TransportType> transport() const { return m_transport; }
    bool connected() const { return m_handshakeDone && !m_ended; }

    void attachWebSocket(WebSocketConnection *socket);
    void attachEventStream(QTcpSocket *socket);
    // A Long Polling GET; the first one binds the transport and is answered at once.
    void poll(QTcpSocket *socket);
    // Client records from a WebSocket message or a POST body.
    void receive(const QByteArray &payload);

    void sendRecords(const QByteArray &records);
    // Sends a Close message and ends the transport.
    void closeWithMessage(const std::string &error, bool allowReconnect);
    // Ends without a Close message.
    void drop();
    // The client asked to end Long Polling (DELETE).
    void endLongPolling();

private:
    void bind(TransportType type, std::unique_ptr<ServerSink> sink);
    void handleHandshake(std::string_view record);
    void handleMessage(std::string_view record);
    void transportClosed();
    void end();

    HubServer &m_server;
    QString m_id;
    QString m_token;
    std::optional<TransportType> m_transport;
    std::unique_ptr<ServerSink> m_sink;
    LongPollSink *m_pollSink = nullptr;
    RecordReader m_reader;
    simdjson::dom::parser m_parser;
    LinkTimers m_timers;
    std::unique_ptr<TimerHandle> m_handshakeTimer;
    bool m_handshakeDone = false;
    bool m_clientTimeoutStarted = false;
    bool m_ended = false;
};

} // namespace tabivo::signalr
