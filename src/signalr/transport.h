// One started transport of a hub connection: it carries complete records both ways and reports
// when it ends. WebSockets, Server-Sent Events and Long Polling implement it; tests script a fake.
#pragma once

#include <QByteArray>
#include <QFlags>
#include <QObject>
#include <QString>

namespace tabivo::signalr {

enum class TransportType { WebSockets = 1, ServerSentEvents = 2, LongPolling = 4 };
Q_DECLARE_FLAGS(TransportTypes, TransportType)

inline constexpr TransportTypes allTransports = TransportTypes(
    int(TransportType::WebSockets) | int(TransportType::ServerSentEvents) | int(TransportType::LongPolling));

// "WebSockets", "ServerSentEvents", "LongPolling": the names negotiation uses.
QString transportName(TransportType type);

class Transport : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Hands one or more complete records (each ending in 0x1E) to the peer, in call order.
    virtual void send(const QByteArray &records) = 0;
    // Ends the transport; `closed` follows (possibly later) unless it already ended.
    virtual void stop() = 0;
    // A transport that keeps itself alive (Long Polling) needs no pings and no server time-out.
    virtual bool inherentKeepAlive() const { return false; }
    virtual TransportType type() const = 0;
    bool ended() const { return m_ended; }

signals:
    // One transport unit: a WebSocket message, an SSE event or a poll body. It may hold several
    // records, or only part of one.
    void received(const QByteArray &payload);
    // The transport ended; `error` is empty for a clean end.
    void closed(const QString &error);
    // A send failed without ending the transport (an HTTP POST refused).
    void sendFailed(const QString &error);

protected:
    // Reports the end once, however many paths notice it.
    void finish(const QString &error)
    {
        if (m_ended)
            return;
        m_ended = true;
        emit closed(error);
    }

private:
    bool m_ended = false;
};

} // namespace tabivo::signalr

Q_DECLARE_OPERATORS_FOR_FLAGS(tabivo::signalr::TransportTypes)
