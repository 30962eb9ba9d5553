// The Server-Sent Events transport: server-to-client events on one long GET, client-to-server
// records as POSTs.
#pragma once

#include "cancel_signal.h"
#include "http_sender.h"
#include "transport.h"

#include <QCoroTask>
#include <QPointer>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace tabivo::signalr {

class ServerSentEventsTransport : public Transport
{
    Q_OBJECT
public:
    // Shares the network access manager, so it outlives every request of this transport.
    ServerSentEventsTransport(std::shared_ptr<QNetworkAccessManager> network, QString accessToken,
                              QObject *parent = nullptr);
    ~ServerSentEventsTransport() override;

    // Throws HubError when the event stream does not open.
    QCoro::Task<void> start(QUrl url, CancelToken cancel);
    void send(const QByteArray &records) override;
    void stop() override;
    TransportType type() const override { return TransportType::ServerSentEvents; }

private:
    void readEvents();
    void handleLine(QByteArrayView line);

    std::shared_ptr<QNetworkAccessManager> m_network;
    QString m_accessToken;
    QPointer<QNetworkReply> m_stream;
    HttpSender *m_sender = nullptr;
    QByteArray m_buffer;
    qsizetype m_scanned = 0;
    QByteArray m_data;
    bool m_hasData = false;
};

} // namespace tabivo::signalr
