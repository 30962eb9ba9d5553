// The server half of a SignalR hub with the JSON hub protocol: negotiate, WebSockets,
// Server-Sent Events and Long Polling on one port, the handshake, dispatch of invocations to
// registered methods, calls to one connection or to all, keep-alive pings and client time-out.
// It is as strict as the reference server (malformed input ends the connection with a Close
// message) and never splits a record across transport units.
#pragma once

#include "hub_error.h"
#include "timer_source.h"
#include "transport.h"

#include <json_dom.h>
#include <json_value.h>

#include <QCoroTask>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace tabivo::signalr {

class ServerConnection;
class HttpFront;

class HubServer : public QObject
{
    Q_OBJECT
public:
    // Returns the method's result; throw HubError to send its text as a hub error, anything
    // else to send the generic error. `args` are valid only during the call.
    using Handler = std::function<json::Value(const QString &connectionId, const json::DomArray &args)>;
    // For methods that complete later (or never): the completion goes out when the task ends.
    using AsyncHandler = std::function<QCoro::Task<json::Value>(const QString &connectionId, json::Array args)>;
    // Sees every record a client sent (handshake included, without the 0x1E), in order.
    using FrameRecorder = std::function<void(const QString &connectionId, std::string_view record)>;

    explicit HubServer(const QString &hubPath = QStringLiteral("/hub"), std::shared_ptr<TimerSource> timers = {},
                       QObject *parent = nullptr);
    ~HubServer() override;

    // Listens on `address`:`port` (0 picks a free port); false when the port is taken.
    bool listen(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);
    quint16 port() const { return m_port; }
    QString hubPath() const { return m_hubPath; }

    // Method names match without regard to case.
    void on(const QString &method, Handler handler);
    void onAsync(const QString &method, AsyncHandler handler);

    // Calls a client method (no reply expected); false when the connection is unknown.
    bool sendTo(const QString &connectionId, const QString &method, const json::Array &args);
    void sendAll(const QString &method, const json::Array &args);
    // A call written once and sent many times (large pushes to several clients, benchmarks).
    static QByteArray writeInvocation(const QString &method, const json::Array &args);
    bool sendWritten(const QString &connectionId, const QByteArray &invocation);
    QStringList connectionIds() const;

    // Sends a Close message (with `error` when not empty) to every connection and ends them.
    void closeAll(const QString &error = {});
    // The same for one connection; false when it is unknown.
    bool closeConnection(const QString &connectionId, const QString &error = {});
    // Ends every connection at once, without a Close message, as a crash or cut cable would.
    void dropAll();
    // A silent server sends no keep-alive pings (clients then time out).
    void setSilent(bool silent) { m_silent = silent; }
    bool isSilent() const { return m_silent; }
    // Ways to play a broken server: accept a request and never answer it (at negotiation, at the
    // WebSocket upgrade, at the hub handshake), or answer the handshake and close at once.
    enum class Fault { None, NoNegotiateAnswer, NoUpgradeAnswer, NoHandshakeAnswer, CloseAfterHandshake };
    void setFault(Fault fault) { m_fault = fault; }
    Fault fault() const { return m_fault; }
    // "none", "noNegotiateAnswer", "noUpgradeAnswer", "noHandshakeAnswer", "closeAfterHandshake".
    static QString faultName(Fault fault);
    static std::optional<Fault> faultFromName(const QString &name);

    void setKeepAliveInterval(std::chrono::milliseconds interval) { m_keepAliveInterval = interval; }
    void setClientTimeout(std::chrono::milliseconds timeout) { m_clientTimeout = timeout; }
    void setLongPollTimeout(std::chrono::milliseconds timeout) { m_pollTimeout = timeout; }
    // Which transports negotiation offers and the endpoints accept (all by default).
    void setTransports(TransportTypes transports) { m_transports = transports; }
    void setFrameRecorder(FrameRecorder recorder) { m_recorder = std::move(recorder); }

    std::chrono::milliseconds keepAliveInterval() const { return m_keepAliveInterval; }
    std::chrono::milliseconds clientTimeout() const { return m_clientTimeout; }
    std::chrono::milliseconds longPollTimeout() const { return m_pollTimeout; }
    TransportTypes transports() const { return m_transports; }
    TimerSource &timers() const { return *m_timers; }

signals:
    // After a client's handshake succeeded.
    void clientConnected(const QString &connectionId);
    // After a connection that had connected ended, for whatever reason.
    void clientDisconnected(const QString &connectionId);
    // The fault set with setFault() withheld an answer or closed a connection just now.
    void faultApplied(tabivo::signalr::HubServer::Fault fault);

private:
    friend class HttpFront;
    friend class ServerConnection;

    ServerConnection *createConnection(bool separateToken);
    ServerConnection *findByToken(const QString &token) const;
    void dispatch(ServerConnection *connection, std::string_view invocationId, const QString &method,
                  const json::DomArray &args);
    static QCoro::Task<void> runAsync(QPointer<ServerConnection> connection, std::string invocationId, QString method,
                                      AsyncHandler handler, json::Array args);
    void connectionReady(ServerConnection *connection);
    void connectionEnded(ServerConnection *connection);
    void connectionGone(ServerConnection *connection);
    void record(ServerConnection *connection, std::string_view record);

    QString m_hubPath;
    std::shared_ptr<TimerSource> m_timers;
    std::unique_ptr<HttpFront> m_front;
    quint16 m_port = 0;
    std::unordered_map<QString, Handler> m_handlers;
    std::unordered_map<QString, AsyncHandler> m_asyncHandlers;
    std::unordered_map<QString, ServerConnection *> m_byToken;
    std::unordered_map<QString, ServerConnection *> m_byId;
    FrameRecorder m_recorder;
    TransportTypes m_transports = allTransports;
    std::chrono::milliseconds m_keepAliveInterval{15000};
    std::chrono::milliseconds m_clientTimeout{30000};
    std::chrono::milliseconds m_pollTimeout{90000};
    bool m_silent = false;
    Fault m_fault = Fault::None;
};

} // namespace tabivo::signalr
