// Where a server connection's outgoing records go, one kind per transport. Every write is whole
// records, so no record is ever split across WebSocket messages, events or poll bodies.
#pragma once

#include "timer_source.h"

#include <QByteArray>
#include <QPointer>
#include <QTcpSocket>

#include <chrono>
#include <functional>
#include <memory>

namespace tabivo::signalr {

// Writes a complete HTTP/1.1 response on a socket the HTTP front handed over.
void writeHttpResponse(QTcpSocket *socket, int status, const QByteArray &body = {},
                       const QByteArray &contentType = "text/plain");

class WebSocketConnection;

class ServerSink
{
public:
    virtual ~ServerSink() = default;
    virtual void write(const QByteArray &records) = 0;
    // Ends the transport after what was written has gone out.
    virtual void end() = 0;
    // Ends at once, dropping what is unsent.
    virtual void abort() = 0;
};

class WebSocketSink : public ServerSink
{
public:
    // `onClosed` runs once when the socket is gone.
    WebSocketSink(WebSocketConnection *socket, std::function<void(const QByteArray &)> onMessage,
                  std::function<void()> onClosed);
    ~WebSocketSink() override;
    void write(const QByteArray &records) override;
    void end() override;
    void abort() override;

private:
    QPointer<WebSocketConnection> m_socket;
};

class EventStreamSink : public ServerSink
{
public:
    EventStreamSink(QTcpSocket *socket, std::function<void()> onClosed);
    ~EventStreamSink() override;
    void write(const QByteArray &records) override;
    void end() override;
    void abort() override;

private:
    QPointer<QTcpSocket> m_socket;
    QMetaObject::Connection m_watch;
};

class LongPollSink : public ServerSink
{
public:
    LongPollSink(TimerSource &timers, std::chrono::milliseconds pollTimeout);
    ~LongPollSink() override;
    // A poll arrived: answer at once when records wait (or the link ended), else hold it.
    void poll(QTcpSocket *socket);
    void write(const QByteArray &records) override;
    void end() override;
    void abort() override;
    bool ended() const { return m_ended; }

private:
    void answer(int status, const QByteArray &body);
    void flush();

    TimerSource &m_timers;
    std::chrono::milliseconds m_pollTimeout;
    QPointer<QTcpSocket> m_held;
    std::unique_ptr<TimerHandle> m_holdTimer;
    QByteArray m_queue;
    bool m_ended = false;
};

} // namespace tabivo::signalr
