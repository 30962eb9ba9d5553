// A SignalR hub connection with the JSON hub protocol, as the published clients behave: it
// negotiates, picks a transport (WebSockets, then Server-Sent Events, then Long Polling),
// does the handshake, keeps the link alive with pings and a server time-out, calls registered
// handlers for server invocations and turns invoke() calls into awaitable results.
// It never reconnects by itself: whoever owns it decides when to start again.
#pragma once

#include "cancel_signal.h"
#include "hub_error.h"
#include "timer_source.h"
#include "transport.h"

#include <json_dom.h>
#include <json_value.h>

#include <QCoroTask>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tabivo::signalr {

enum class HubConnectionState { Disconnected, Connecting, Connected, Disconnecting };

class HandlerRegistry;
class PendingCall;
namespace protocol {
struct Message;
}
class InvocationTable;
class LinkTimers;
class RecordReader;

class HubConnection : public QObject
{
    Q_OBJECT
public:
    // `args` are valid only while the handler runs; copy with json::toValue to keep them.
    using Handler = std::function<void(const json::DomArray &args)>;
    // A handler whose return value answers a server invocation that waits for a client result.
    using ResultHandler = std::function<std::optional<json::Value>(const json::DomArray &args)>;
    using CloseCallback = std::function<void(std::optional<QString> error)>;
    // Opens a started transport for the hub URL; replaces negotiation (tests script a fake).
    // Its waits must end once `cancel` is cancelled.
    using Connector = std::function<QCoro::Task<std::unique_ptr<Transport>>(const QUrl &url, CancelToken cancel)>;

    explicit HubConnection(const QUrl &url, std::shared_ptr<TimerSource> timers = {}, QObject *parent = nullptr);
    ~HubConnection() override;

    // Handler names match without regard to case; several handlers for one name all run.
    void on(const QString &method, Handler handler);
    void onWithResult(const QString &method, ResultHandler handler);
    void remove(const QString &method);
    void removeAllHandlers();
    void onClose(CloseCallback callback);

    // Throws HubError with the reason when negotiation, transport or handshake fail, when the
    // start time-out passes first, or when the connection is stopped or deleted meanwhile.
    QCoro::Task<void> start();
    // Sends a Close message, fails pending invocations and returns once the transport has
    // closed (so the Close message has gone out).
    QCoro::Task<void> stop();
    // The server's result (null when it sent none); throws HubError with the server's error
    // text, the close reason, a time-out, or when not connected.
    QCoro::Task<json::Value> invoke(const QString &method, json::Array args,
                                    std::optional<std::chrono::milliseconds> timeout = {});
    // Fire and forget: no invocation id, no reply; throws HubError when not connected.
    QCoro::Task<void> send(const QString &method, json::Array args);

    // Starts under way in the whole process (their coroutine frames alive): a start that is never
    // settled leaves its frame behind, and tests check that none is left.
    static int startsInFlight();

    HubConnectionState state() const { return m_state; }
    QUrl url() const { return m_url; }
    // The public id from negotiation; empty before the first start.
    QString connectionId() const { return m_connectionId; }
    // The transport in use, when connected.
    std::optional<TransportType> transportType() const;

    void setKeepAliveInterval(std::chrono::milliseconds interval);
    void setServerTimeout(std::chrono::milliseconds timeout);
    void setHandshakeTimeout(std::chrono::milliseconds timeout);
    // The limit of a whole start: negotiation, transport open and handshake together.
    void setStartTimeout(std::chrono::milliseconds timeout) { m_startTimeout = timeout; }
    std::chrono::milliseconds startTimeout() const { return m_startTimeout; }
    std::chrono::milliseconds keepAliveInterval() const { return m_keepAliveInterval; }
    std::chrono::milliseconds serverTimeout() const { return m_serverTimeout; }
    std::chrono::milliseconds handshakeTimeout() const { return m_handshakeTimeout; }
    // Which transports start() may use (all by default).
    void setTransports(TransportTypes transports) { m_transports = transports; }
    TransportTypes transports() const { return m_transports; }
    void setConnector(Connector connector) { m_connector = std::move(connector); }

signals:
    void stateChanged(tabivo::signalr::HubConnectionState state);
    // Emitted once per connection that had started; `error` is empty for a clean close.
    void closed(const QString &error);
    // A handler threw; the connection stays open.
    void handlerFailed(const QString &method, const QString &error);
    // Something arrived from the server (a ping counts): whoever shows the link's health notes it.
    void messageReceived();

private:
    QCoro::Task<std::unique_ptr<Transport>> openTransport(CancelToken cancel);
    // Ends the start under way, if any: its waits fail with `reason`.
    void cancelStart(const QString &reason);
    void attach(std::unique_ptr<Transport> transport);
    // Lets the transport finish on its own; returns a call settled once it has closed.
    std::shared_ptr<PendingCall> detachTransport();
    void onReceived(const QByteArray &payload);
    void processRecords();
    void processHandshakeRecord(std::string_view record);
    void handshakeSucceeded();
    void dispatchRecord(std::string_view record);
    void dispatchInvocation(const protocol::Message &invocation);
    void completeInvocation(std::string_view id, std::optional<json::Element> result,
                            std::optional<std::string_view> error);
    void sendRecord(const std::string &record);
    void sendPing();
    void close(const QString &error);
    void setState(HubConnectionState state);

    QUrl m_url;
    QString m_connectionId;
    std::shared_ptr<TimerSource> m_timers;
    Connector m_connector;
    // Shared with the HTTP transports, which may outlive this object while they close.
    std::shared_ptr<QNetworkAccessManager> m_network;
    TransportTypes m_transports = allTransports;
    std::chrono::milliseconds m_keepAliveInterval{15000};
    std::chrono::milliseconds m_serverTimeout{30000};
    std::chrono::milliseconds m_handshakeTimeout{15000};
    std::chrono::milliseconds m_startTimeout{30000};

    HubConnectionState m_state = HubConnectionState::Disconnected;
    quint64 m_generation = 0; // changes whenever a connection attempt ends
    bool m_hadConnected = false;
    std::unique_ptr<Transport> m_transport;
    std::unique_ptr<RecordReader> m_reader;
    std::unique_ptr<HandlerRegistry> m_handlers;
    std::unique_ptr<InvocationTable> m_invocations;
    std::unique_ptr<LinkTimers> m_linkTimers;
    std::unique_ptr<simdjson::dom::parser> m_parser;
    std::shared_ptr<PendingCall> m_handshake;
    std::unique_ptr<TimerHandle> m_handshakeTimer;
    CancelToken m_startCancel;
    std::unique_ptr<TimerHandle> m_startTimer;
    std::vector<CloseCallback> m_closeCallbacks;
    std::vector<QByteArray> m_deferred; // payloads that arrived while a handler ran
    std::shared_ptr<PendingCall> m_transportClosing;
    bool m_processing = false;
    quint64 m_nextInvocationId = 0;
};

} // namespace tabivo::signalr
