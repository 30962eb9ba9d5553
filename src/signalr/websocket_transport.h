// The WebSockets transport on QWebSocket: Text messages both ways; a Binary message is not
// JSON hub protocol and ends the transport.
#pragma once

#include "timer_source.h"
#include "transport.h"

#include <QCoroTask>
#include <QUrl>
#include <QWebSocket>

namespace tabivo::signalr {

class WebSocketTransport : public Transport
{
    Q_OBJECT
public:
    explicit WebSocketTransport(QString accessToken = {}, QObject *parent = nullptr);
    ~WebSocketTransport() override;

    // `url` is the http(s) connect URL; throws HubError when the upgrade fails.
    QCoro::Task<void> start(QUrl url);
    void send(const QByteArray &records) override;
    void stop() override;
    TransportType type() const override { return TransportType::WebSockets; }

private:
    void onDisconnected();

    QString m_accessToken;
    QWebSocket m_socket;
    bool m_open = false;
    bool m_stopping = false;
    QString m_failure;
};

} // namespace tabivo::signalr
