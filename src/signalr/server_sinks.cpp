/*
 * Carries a server connection's records to its peer over a WebSocket, an event stream or
 * successive long polls, behind one write, end and abort interface. The first two sinks pass each
 * batch straight to a socket tracked by a QPointer and report its closing through a callback. The
 * long-poll sink has no lasting socket, so it queues records until a poll is held, then answers
 * that poll with the whole queue.
 */
#include "server_sinks.h"

#include "websocket_connection.h"

#include <utility>

namespace tabivo::signalr {

namespace {
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    default: return "Error";
    }
}
} // namespace

void writeHttpResponse(QTcpSocket *socket, int status, const QByteArray &body, const QByteArray &contentType)
{
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    // A 204 response has no body, so it carries neither type nor length; for other statuses the
    // length, even 0, tells the client where the response ends.
    if (status != 204) {
        head += "Content-Type: " + contentType + "\r\n";
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    }
    head += "Cache-Control: no-cache, no-store\r\nPragma: no-cache\r\n\r\n";
    socket->write(head);
    if (!body.isEmpty())
        socket->write(body);
}

WebSocketSink::WebSocketSink(WebSocketConnection *socket, std::function<void(const QByteArray &)> onMessage,
                             std::function<void()> onClosed)
    : m_socket(socket)
{
    // The server reads binary messages as UTF-8 too, as the reference server's byte pipe does.
    QObject::connect(socket, &WebSocketConnection::textReceived, socket, onMessage);
    QObject::connect(socket, &WebSocketConnection::binaryReceived, socket, std::move(onMessage));
    QObject::connect(socket, &WebSocketConnection::closed, socket, std::move(onClosed));
}

WebSocketSink::~WebSocketSink()
{
    if (!m_socket)
        return;
    // Signals are cut first so that aborting does not call `onClosed` during destruction. Deletion
    // waits for the event loop because this may run inside one of the connection's own signals.
    m_socket->disconnect();
    m_socket->abort();
    m_socket->deleteLater();
}

void WebSocketSink::write(const QByteArray &records)
{
    if (m_socket)
        m_socket->sendText(records);
}

void WebSocketSink::end()
{
    if (m_socket)
        m_socket->close(1000);
}

void WebSocketSink::abort()
{
    if (m_socket)
        m_socket->abort();
}

EventStreamSink::EventStreamSink(QTcpSocket *socket, std::function<void()> onClosed) : m_socket(socket)
{
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n"
                  "Cache-Control: no-cache,no-store\r\nPragma: no-cache\r\nConnection: close\r\n"
                  "X-Accel-Buffering: no\r\n\r\n:\r\n");
    m_watch = QObject::connect(socket, &QTcpSocket::disconnected, socket, std::move(onClosed));
}

EventStreamSink::~EventStreamSink()
{
    // Cut before the socket is closed, so the sink's own closing does not call `onClosed`.
    QObject::disconnect(m_watch);
    if (m_socket)
        m_socket->disconnectFromHost();
}

void EventStreamSink::write(const QByteArray &records)
{
    if (!m_socket)
        return;
    // JSON text holds no raw line breaks, so one data line carries the whole batch.
    m_socket->write("data: " + records + "\r\n\r\n");
}

void EventStreamSink::end()
{
    if (m_socket)
        m_socket->disconnectFromHost();
}

void EventStreamSink::abort()
{
    if (m_socket)
        m_socket->abort();
}

LongPollSink::LongPollSink(TimerSource &timers, std::chrono::milliseconds pollTimeout)
    : m_timers(timers), m_pollTimeout(pollTimeout)
{
}

LongPollSink::~LongPollSink()
{
    if (m_held)
        answer(204, {});
}

void LongPollSink::poll(QTcpSocket *socket)
{
    if (m_held)
        answer(200, {}); // a newer poll replaces the held one
    m_held = socket;
    if (m_ended || !m_queue.isEmpty()) {
        flush();
        return;
    }
    // Nothing to tell yet: the socket stays held until records arrive, the link ends or the
    // time-out answers with an empty 200.
    m_holdTimer = m_timers.schedule(m_pollTimeout, [this] { answer(200, {}); });
}

void LongPollSink::write(const QByteArray &records)
{
    m_queue += records;
    if (m_held)
        answer(200, std::exchange(m_queue, {}));
}

void LongPollSink::end()
{
    m_ended = true;
    if (m_held)
        flush();
}

// If records are still queued when the link ends, the next poll gets 200 with them and the one
// after finds the queue empty and gets 204.
void LongPollSink::flush()
{
    // Records first; the end is told by the poll after them.
    const int status = m_queue.isEmpty() ? 204 : 200;
    answer(status, std::exchange(m_queue, {}));
}

void LongPollSink::abort()
{
    m_ended = true;
    m_queue.clear();
    if (m_held)
        m_held->abort();
}

void LongPollSink::answer(int status, const QByteArray &body)
{
    // The hold timer's own callback may be running here; both timer sources allow it to drop its
    // handle. The held socket is cleared before writing, so one poll gets one answer.
    m_holdTimer.reset();
    QPointer<QTcpSocket> socket = std::exchange(m_held, nullptr);
    if (socket)
        writeHttpResponse(socket, status, body, "application/octet-stream");
}

} // namespace tabivo::signalr
