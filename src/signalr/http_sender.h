// Client-to-server sends for the HTTP transports: records go out as POST bodies, one request at
// a time, and whatever queued meanwhile goes out together in the next one, in order.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace tabivo::signalr {

class PendingCall;

class HttpSender : public QObject
{
    Q_OBJECT
public:
    HttpSender(QNetworkAccessManager &network, QUrl url, QString accessToken, QObject *parent = nullptr);
    ~HttpSender() override;

    void send(const QByteArray &records);
    bool busy() const;

signals:
    void failed(const QString &error);
    // Everything handed to send() has been answered.
    void idle();

private:
    void flush();

    QNetworkAccessManager &m_network;
    QUrl m_url;
    QString m_accessToken;
    QByteArray m_queue;
    QPointer<QNetworkReply> m_inFlight;
};

// "<reason>: Status code '<n>'", or the network error when there was no HTTP answer.
QString httpFailure(QNetworkReply &reply);
// A call settled when `reply` finishes, or failed when the reply is deleted before it finished.
std::shared_ptr<PendingCall> finishedCall(QNetworkReply &reply);
// Adds a Bearer token when there is one.
void authorize(QNetworkRequest &request, const QString &accessToken);

} // namespace tabivo::signalr
