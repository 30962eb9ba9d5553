// The WebSockets transport: our own upgrade and framing over a TCP socket (see
// WebSocketConnection), Text messages both ways; a Binary message is not JSON hub protocol and
// ends the transport. Plain ws:// only: the POS server is reached over the local network.
#pragma once

#include "cancel_signal.h"
#include "transport.h"
#include "websocket_connection.h"

#include <QCoroTask>
#include <QPointer>
#include <QUrl>

namespace tabivo::signalr {

class WebSocketTransport : public Transport
{
    Q_OBJECT
public:
    explicit WebSocketTransport(QString accessToken = {}, QObject *parent = nullptr);
    ~WebSocketTransport() override;

    // `url` is the http connect URL; throws HubError when the upgrade fails or is cancelled.
    QCoro::Task<void> start(QUrl url, CancelToken cancel);
    void send(const QByteArray &records) override;
    void stop() override;
    TransportType type() const override { return TransportType::WebSockets; }

private:
    QCoro::Task<QByteArray> upgrade(QTcpSocket *socket, QUrl url, CancelToken cancel);
    void onClosed(int code, const QString &reason);

    QString m_accessToken;
    QPointer<WebSocketConnection> m_connection;
    QString m_failure;
    bool m_stopping = false;
};

} // namespace tabivo::signalr
