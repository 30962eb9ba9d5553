/*
 * Runs a hub link over plain HTTP: one long GET delivers events, and an HttpSender posts the
 * outgoing records. start has to finish before send has an effect, because the sender is created
 * once the stream has opened. Incoming bytes collect in m_buffer until a line is complete, and
 * data lines collect in m_data until a blank line emits them through received.
 */
#include "server_sent_events_transport.h"

#include "hub_error.h"
#include "pending_call.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace tabivo::signalr {

ServerSentEventsTransport::ServerSentEventsTransport(std::shared_ptr<QNetworkAccessManager> network,
                                                     QString accessToken, QObject *parent)
    : Transport(parent), m_network(std::move(network)), m_accessToken(std::move(accessToken))
{
}

ServerSentEventsTransport::~ServerSentEventsTransport()
{
    if (m_stream) {
        // abort() emits finished at once, so the handlers are disconnected first; otherwise they
        // would run on an object being destroyed.
        m_stream->disconnect(this);
        m_stream->abort();
        m_stream->deleteLater();
    }
}

QCoro::Task<void> ServerSentEventsTransport::start(QUrl url, CancelToken cancel)
{
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/event-stream");
    request.setRawHeader("Cache-Control", "no-cache");
    authorize(request, m_accessToken);
    m_stream = m_network->get(request);
    auto opened = std::make_shared<PendingCall>();
    connect(m_stream, &QNetworkReply::metaDataChanged, this, [this, opened] {
        // Headers arrive before the first event, so an idle stream still counts as open. Another
        // status is left to the finished handler, which reports the failure.
        if (m_stream->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200)
            opened->resolve({});
    });
    connect(m_stream, &QNetworkReply::readyRead, this, &ServerSentEventsTransport::readEvents);
    connect(m_stream, &QNetworkReply::finished, this, [this, opened] {
        if (!opened->settled()) {
            opened->fail(QStringLiteral("EventSource failed to connect: %1").arg(httpFailure(*m_stream)));
            return;
        }
        finish({}); // the event stream ending is a clean close, as the reference client has it
    });
    cancel->watch(opened);
    co_await PendingCall::wait(opened);
    m_sender = new HttpSender(*m_network, url, m_accessToken, this);
    connect(m_sender, &HttpSender::failed, this, &Transport::sendFailed);
}

void ServerSentEventsTransport::send(const QByteArray &records)
{
    if (m_sender && !ended())
        m_sender->send(records);
}

void ServerSentEventsTransport::stop()
{
    if (ended())
        return;
    if (m_sender && m_sender->busy()) {
        // The last records (a Close message) go out before the stream ends.
        connect(m_sender, &HttpSender::idle, this, &ServerSentEventsTransport::stop, Qt::SingleShotConnection);
        return;
    }
    if (m_stream && m_stream->isRunning())
        m_stream->abort(); // emits finished, which reports the close
    else
        finish({});
}

void ServerSentEventsTransport::readEvents()
{
    m_buffer += m_stream->readAll();
    qsizetype start = 0;
    for (;;) {
        // Skips bytes searched earlier: after "data: a" without a line end m_scanned is 7, and the
        // next call begins there.
        const qsizetype end = m_buffer.indexOf('\n', std::max(start, m_scanned));
        if (end < 0)
            break;
        qsizetype lineEnd = end;
        if (lineEnd > start && m_buffer.at(lineEnd - 1) == '\r')
            --lineEnd;
        handleLine(QByteArrayView(m_buffer.constData() + start, lineEnd - start));
        start = end + 1;
        // A receiver of the event may have stopped the transport.
        if (ended())
            return;
    }
    m_buffer.remove(0, start);
    // What remains holds no line end, so it need not be searched again.
    m_scanned = m_buffer.size();
}

void ServerSentEventsTransport::handleLine(QByteArrayView line)
{
    // A blank line completes an event: "data: a", "data: b" and a blank line emit "a\nb" as one
    // payload. Without data lines nothing is emitted.
    if (line.isEmpty()) {
        if (m_hasData)
            emit received(std::exchange(m_data, {}));
        m_hasData = false;
        return;
    }
    if (!line.startsWith("data:"))
        return; // comments and other fields carry nothing for the hub
    line = line.sliced(5);
    // Just one space belongs to the field syntax; further spaces are data.
    if (line.startsWith(' '))
        line = line.sliced(1);
    if (m_hasData)
        m_data += '\n';
    m_data += line;
    m_hasData = true;
}

} // namespace tabivo::signalr
