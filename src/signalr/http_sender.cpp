#include "http_sender.h"

#include "pending_call.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace tabivo::signalr {

QString httpFailure(QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0)
        return reply.errorString();
    return QStringLiteral("%1: Status code '%2'")
        .arg(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
        .arg(status);
}

std::shared_ptr<PendingCall> finishedCall(QNetworkReply &reply)
{
    auto call = std::make_shared<PendingCall>();
    if (reply.isFinished()) {
        call->resolve({});
        return call;
    }
    QObject::connect(&reply, &QNetworkReply::finished, &reply, [call] { call->resolve({}); });
    QObject::connect(&reply, &QObject::destroyed, [call] { call->fail(QStringLiteral("The request was dropped.")); });
    return call;
}

void authorize(QNetworkRequest &request, const QString &accessToken)
{
    if (!accessToken.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + accessToken.toUtf8());
}

HttpSender::HttpSender(QNetworkAccessManager &network, QUrl url, QString accessToken, QObject *parent)
    : QObject(parent), m_network(network), m_url(std::move(url)), m_accessToken(std::move(accessToken))
{
}

HttpSender::~HttpSender()
{
    if (m_inFlight) {
        m_inFlight->disconnect(this);
        m_inFlight->deleteLater();
    }
}

bool HttpSender::busy() const
{
    return !m_inFlight.isNull() || !m_queue.isEmpty();
}

void HttpSender::send(const QByteArray &records)
{
    m_queue += records;
    if (!m_inFlight)
        flush();
}

void HttpSender::flush()
{
    if (m_queue.isEmpty())
        return;
    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain;charset=UTF-8"));
    request.setRawHeader("X-Requested-With", "XMLHttpRequest");
    authorize(request, m_accessToken);
    m_inFlight = m_network.post(request, std::exchange(m_queue, {}));
    connect(m_inFlight, &QNetworkReply::finished, this, [this, reply = m_inFlight.data()] {
        reply->deleteLater();
        m_inFlight = nullptr;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 200 || status > 299)
            emit failed(httpFailure(*reply));
        flush();
        if (!busy())
            emit idle();
    });
}

} // namespace tabivo::signalr
