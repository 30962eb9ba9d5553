/*
 * Receives records through a chain of GET requests, each started when the previous one has
 * finished, and hands outgoing ones to an HttpSender. start() waits for one successful poll before
 * it creates the sender and begins the chain; until then send() drops its data. The chain ends on
 * a 204, on a failure or through stop().
 */
#include "long_polling_transport.h"

#include "hub_error.h"
#include "pending_call.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace tabivo::signalr {

LongPollingTransport::LongPollingTransport(std::shared_ptr<QNetworkAccessManager> network, QString accessToken,
                                           QObject *parent)
    : Transport(parent), m_network(std::move(network)), m_accessToken(std::move(accessToken))
{
}

LongPollingTransport::~LongPollingTransport()
{
    if (m_poll) {
        // abort() emits finished, so disconnecting first keeps pollFinished() from running on a
        // half-destroyed object.
        m_poll->disconnect(this);
        m_poll->abort();
        m_poll->deleteLater();
    }
}

QNetworkReply *LongPollingTransport::get()
{
    QUrl url = m_url;
    QUrlQuery query(url);
    // The changing timestamp makes each poll URL differ, so a cache cannot answer it.
    query.addQueryItem(QStringLiteral("_"), QString::number(QDateTime::currentMSecsSinceEpoch()));
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setRawHeader("X-Requested-With", "XMLHttpRequest");
    request.setTransferTimeout(100000);
    authorize(request, m_accessToken);
    return m_network->get(request);
}

QCoro::Task<void> LongPollingTransport::start(QUrl url, CancelToken cancel)
{
    m_url = std::move(url);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> first(get(), [](QNetworkReply *r) { r->deleteLater(); });
    const auto answered = finishedCall(*first);
    cancel->watch(answered);
    co_await PendingCall::wait(answered);
    if (first->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        throw HubError(httpFailure(*first));
    m_sender = new HttpSender(*m_network, m_url, m_accessToken, this);
    connect(m_sender, &HttpSender::failed, this, &Transport::sendFailed);
    poll();
}

void LongPollingTransport::poll()
{
    m_poll = get();
    connect(m_poll, &QNetworkReply::finished, this, [this, reply = m_poll.data()] { pollFinished(reply); });
}

void LongPollingTransport::pollFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    m_poll = nullptr;
    if (m_stopping || ended())
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 204) {
        finish({});
        return;
    }
    if (status == 200) {
        const QByteArray body = reply->readAll();
        if (!body.isEmpty())
            emit received(body);
        // A receiver of the records may have stopped or ended the transport, hence the second
        // check. An empty 200 simply leads to the next poll.
        if (!ended() && !m_stopping)
            poll();
        return;
    }
    if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError) {
        poll(); // the client-side poll time-out: poll again quietly
        return;
    }
    finish(httpFailure(*reply));
}

void LongPollingTransport::send(const QByteArray &records)
{
    if (m_sender && !ended())
        m_sender->send(records);
}

void LongPollingTransport::stop()
{
    if (ended() || m_stopping)
        return;
    // While a POST is under way, stop() returns and is called again by the idle signal; m_stopping
    // stays false until then, so polling continues.
    if (m_sender && m_sender->busy()) {
        // The last records (a Close message) go out before the DELETE.
        connect(m_sender, &HttpSender::idle, this, &LongPollingTransport::stop, Qt::SingleShotConnection);
        return;
    }
    // Set before abort(), whose finished signal would otherwise make pollFinished() take the
    // cancellation for a time-out and poll again.
    m_stopping = true;
    if (m_poll)
        m_poll->abort();
    QNetworkRequest request(m_url);
    authorize(request, m_accessToken);
    QNetworkReply *reply = m_network->deleteResource(request);
    // The transport ends without an error whatever the DELETE's outcome.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        finish({});
    });
}

} // namespace tabivo::signalr
