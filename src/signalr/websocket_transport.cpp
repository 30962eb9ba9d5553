#include "websocket_transport.h"

#include "hub_error.h"
#include "pending_call.h"

#include <QNetworkRequest>
#include <QTimer>

namespace tabivo::signalr {

WebSocketTransport::WebSocketTransport(QString accessToken, QObject *parent)
    : Transport(parent), m_accessToken(std::move(accessToken))
{
    connect(&m_socket, &QWebSocket::textMessageReceived, this,
            [this](const QString &message) { emit received(message.toUtf8()); });
    connect(&m_socket, &QWebSocket::binaryMessageReceived, this, [this] {
        m_failure = QStringLiteral("Invalid input for JSON hub protocol. Expected a string.");
        m_socket.abort();
    });
    connect(&m_socket, &QWebSocket::disconnected, this, &WebSocketTransport::onDisconnected);
}

WebSocketTransport::~WebSocketTransport()
{
    m_socket.disconnect(this);
    m_socket.abort();
}

QCoro::Task<void> WebSocketTransport::start(QUrl url)
{
    url.setScheme(url.scheme() == QLatin1String("https") ? QStringLiteral("wss") : QStringLiteral("ws"));
    QNetworkRequest request(url);
    if (!m_accessToken.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + m_accessToken.toUtf8());
    auto opened = std::make_shared<PendingCall>();
    auto onConnected = connect(&m_socket, &QWebSocket::connected, this, [opened] { opened->resolve({}); });
    auto onError = connect(&m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                           [this, opened] { opened->fail(m_socket.errorString()); });
    auto onClosed = connect(&m_socket, &QWebSocket::disconnected, this, [this, opened] {
        opened->fail(QStringLiteral("WebSocket failed to connect: %1").arg(m_socket.errorString()));
    });
    m_socket.open(request);
    try {
        co_await PendingCall::wait(opened);
    } catch (...) {
        disconnect(onConnected);
        disconnect(onError);
        disconnect(onClosed);
        throw;
    }
    disconnect(onConnected);
    disconnect(onError);
    disconnect(onClosed);
    m_open = true;
}

void WebSocketTransport::send(const QByteArray &records)
{
    if (m_open)
        m_socket.sendTextMessage(QString::fromUtf8(records));
}

void WebSocketTransport::stop()
{
    if (ended() || m_stopping)
        return;
    m_stopping = true;
    if (m_socket.state() == QAbstractSocket::UnconnectedState) {
        finish({});
        return;
    }
    m_socket.close();
    // A peer that never answers the close handshake must not keep us waiting.
    QTimer::singleShot(5000, this, [this] { m_socket.abort(); finish({}); });
}

void WebSocketTransport::onDisconnected()
{
    if (!m_open)
        return; // start() reports failures to connect
    m_open = false;
    if (!m_failure.isEmpty() || m_stopping) {
        finish(m_failure);
        return;
    }
    const auto code = m_socket.closeCode();
    if (code == QWebSocketProtocol::CloseCodeNormal) {
        finish({});
        return;
    }
    const QString reason = m_socket.closeReason().isEmpty() ? QStringLiteral("no reason given")
                                                            : m_socket.closeReason();
    finish(QStringLiteral("WebSocket closed with status code: %1 (%2).").arg(int(code)).arg(reason));
}

} // namespace tabivo::signalr
