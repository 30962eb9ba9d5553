// The Long Polling transport: a GET poll that the server holds until it has records (or its
// poll time-out passes), repeated until the server answers 204; sends are POSTs; stop() sends
// DELETE. The polls keep the link alive, so no pings or server time-out are needed.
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

class LongPollingTransport : public Transport
{
    Q_OBJECT
public:
    // Shares the network access manager, so it outlives every request of this transport.
    LongPollingTransport(std::shared_ptr<QNetworkAccessManager> network, QString accessToken,
                         QObject *parent = nullptr);
    ~LongPollingTransport() override;

    // Throws HubError when the first poll is refused.
    QCoro::Task<void> start(QUrl url, CancelToken cancel);
    void send(const QByteArray &records) override;
    void stop() override;
    bool inherentKeepAlive() const override { return true; }
    TransportType type() const override { return TransportType::LongPolling; }

private:
    QNetworkReply *get();
    void poll();
    void pollFinished(QNetworkReply *reply);

    std::shared_ptr<QNetworkAccessManager> m_network;
    QString m_accessToken;
    QUrl m_url;
    QPointer<QNetworkReply> m_poll;
    HttpSender *m_sender = nullptr;
    bool m_stopping = false;
};

} // namespace tabivo::signalr
