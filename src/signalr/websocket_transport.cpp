/*
 * Opens a TCP connection, asks the server to upgrade it to a WebSocket and then relays text
 * messages as transport payloads. start() awaits the upgrade and creates the framed connection
 * only when the response has been accepted. Later ends, whether by stop(), by the peer or through
 * a binary message, pass through onClosed(), which decides between a clean end and an error text.
 */
#include "websocket_transport.h"

#include "hub_error.h"
#include "pending_call.h"

#include <QRandomGenerator>
#include <QTcpSocket>

namespace tabivo::signalr {

namespace {

QByteArray upgradeRequest(const QUrl &url, const QByteArray &key, const QString &accessToken)
{
    // The target keeps its percent-encoding and must not be empty: path /hub with query id=7 gives
    // "/hub?id=7", and no path gives "/".
    QByteArray target = url.path(QUrl::FullyEncoded).toUtf8();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toUtf8();
    QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: " + url.host().toUtf8() + ':'
        + QByteArray::number(url.port(80)) + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        + "Sec-WebSocket-Key: " + key + "\r\nSec-WebSocket-Version: 13\r\n";
    if (!accessToken.isEmpty())
        request += "Authorization: Bearer " + accessToken.toUtf8() + "\r\n";
    return request + "\r\n";
}

// Checks the upgrade response head; returns why it is refused, or nothing.
QString refusal(const QByteArray &head, const QByteArray &key)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    // "HTTP/1.1 101 Switching Protocols" splits into parts of which the second is "101". value()
    // yields an empty array for a missing part, so a malformed line is refused too.
    if (status.value(1) != "101")
        return QStringLiteral("the server answered %1").arg(QString::fromUtf8(lines.value(0).trimmed()));
    // The header name is matched in any case, but the key hash exactly; 21 is the length of
    // "sec-websocket-accept:".
    for (const QByteArray &line : lines)
        if (line.toLower().startsWith("sec-websocket-accept:")
            && line.mid(21).trimmed() == WebSocketConnection::acceptKey(key))
            return {};
    return QStringLiteral("the server's Sec-WebSocket-Accept does not match");
}

} // namespace

WebSocketTransport::WebSocketTransport(QString accessToken, QObject *parent)
    : Transport(parent), m_accessToken(std::move(accessToken))
{
}

WebSocketTransport::~WebSocketTransport() = default;

QCoro::Task<QByteArray> WebSocketTransport::upgrade(QTcpSocket *socket, QUrl url, CancelToken cancel)
{
    auto answered = std::make_shared<PendingCall>();
    // Shared with the socket's handlers, which outlive this frame when the wait is cancelled.
    auto received = std::make_shared<QByteArray>();
    QByteArray key(16, Qt::Uninitialized);
    // Four 32-bit words fill the 16 key bytes, which become 24 characters in Base64.
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(key.data()), 4);
    key = key.toBase64();
    connect(socket, &QTcpSocket::connected, this,
            [socket, url, key, this] { socket->write(upgradeRequest(url, key, m_accessToken)); });
    connect(socket, &QTcpSocket::readyRead, this, [socket, answered, received] {
        *received += socket->readAll();
        // The head may arrive in pieces, so the wait ends only once its closing blank line is in.
        if (received->contains("\r\n\r\n"))
            answered->resolve({});
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [socket, answered] { answered->fail(socket->errorString()); });
    cancel->watch(answered);
    socket->connectToHost(url.host(), quint16(url.port(80)));
    co_await PendingCall::wait(answered);
    // The readyRead handler above drains the socket; left connected, it would take bytes meant for
    // the WebSocketConnection.
    socket->disconnect(this);
    // Skips the four bytes of the blank line. What follows may already be frames, so it is
    // returned for the connection to parse first.
    const qsizetype end = received->indexOf("\r\n\r\n") + 4;
    if (const QString why = refusal(received->left(end), key); !why.isEmpty())
        throw HubError(QStringLiteral("WebSocket failed to connect: %1").arg(why));
    co_return received->mid(end);
}

QCoro::Task<void> WebSocketTransport::start(QUrl url, CancelToken cancel)
{
    auto *socket = new QTcpSocket(this);
    QByteArray pending;
    try {
        auto upgrading = upgrade(socket, std::move(url), std::move(cancel));
        pending = co_await std::move(upgrading);
    } catch (...) {
        // Given up (refused, failed or cancelled): no handler may run on a socket that is going.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        throw;
    }
    // The connection becomes the socket's parent and so owns it from here on.
    m_connection = new WebSocketConnection(socket, WebSocketConnection::Role::Client, pending, this);
    connect(m_connection, &WebSocketConnection::textReceived, this, &Transport::received);
    connect(m_connection, &WebSocketConnection::binaryReceived, this, [this] {
        // Set before abort(), which emits `closed` at once and so runs onClosed() while this text
        // is needed.
        m_failure = QStringLiteral("Invalid input for JSON hub protocol. Expected a string.");
        m_connection->abort();
    });
    connect(m_connection, &WebSocketConnection::closed, this, &WebSocketTransport::onClosed);
}

void WebSocketTransport::send(const QByteArray &records)
{
    if (m_connection)
        m_connection->sendText(records);
}

void WebSocketTransport::stop()
{
    if (ended() || m_stopping)
        return;
    m_stopping = true;
    // With no connection there is no close handshake to wait for, so the end is reported at once.
    if (!m_connection) {
        finish({});
        return;
    }
    m_connection->close(1000); // closed follows when the peer answers, or after a guard time
}

void WebSocketTransport::onClosed(int code, const QString &reason)
{
    // A recorded failure wins even during a stop. With none, a requested stop or code 1000 passes
    // the empty text on as a clean end. A peer that vanishes gives 1006 and "no reason given".
    if (!m_failure.isEmpty() || m_stopping || code == 1000) {
        finish(m_failure);
        return;
    }
    const QString why = reason.isEmpty() ? QStringLiteral("no reason given") : reason;
    finish(QStringLiteral("WebSocket closed with status code: %1 (%2).").arg(code).arg(why));
}

} // namespace tabivo::signalr
