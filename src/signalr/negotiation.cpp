/*
 * Turns a hub URL into a started transport. negotiateAndConnect drives the work: negotiate posts
 * to the hub and follows redirects, parseNegotiateResponse turns a body into a NegotiateResponse,
 * and connectUrl adds the connection token to the address that startTransport opens. Offered
 * transports are tried in the server's order until one starts, and the reasons the others failed
 * are joined into the final HubError. Nothing is stored between calls: URL, access token and
 * cancel signal travel as arguments, and failures reach the caller as exceptions from the awaited
 * task.
 */
#include "negotiation.h"

#include "http_sender.h"
#include "hub_error.h"
#include "long_polling_transport.h"
#include "pending_call.h"
#include "server_sent_events_transport.h"
#include "websocket_transport.h"

#include <json_dom.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace tabivo::signalr {

namespace {

// A missing key and a value that is not a string both give an empty string, so callers test
// isEmpty() and need not tell the two apart.
QString textField(const json::Value &body, std::string_view key)
{
    const json::Value *value = body.find(key);
    return value && value->isString() ? QString::fromStdString(value->toString()) : QString();
}

std::vector<std::pair<QString, QStringList>> readTransports(const json::Value &body)
{
    const json::Value *list = body.find("availableTransports");
    if (!list || !list->isArray() || list->toArray().empty())
        throw HubError("The negotiate response has no available transports.");
    std::vector<std::pair<QString, QStringList>> transports;
    for (const auto &entry : list->toArray()) {
        QStringList formats;
        // An entry without a format list is still returned, with an empty list;
        // negotiateAndConnect later passes over it because "Text" is not in it.
        if (const json::Value *values = entry.find("transferFormats"); values && values->isArray())
            for (const auto &format : values->toArray())
                if (format.isString())
                    formats << QString::fromStdString(format.toString());
        transports.emplace_back(textField(entry, "transport"), formats);
    }
    return transports;
}

QString statusFailure(QNetworkReply &reply, const QByteArray &body)
{
    // Without an HTTP answer the attribute is an invalid QVariant, which toInt() turns into 0. So
    // 0 means that the request failed below HTTP and the network error is the text to report.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0)
        return QStringLiteral("Failed to complete negotiation with the server: Error: %1").arg(reply.errorString());
    // The body is preferred because servers often explain the refusal there. A 503 with the body
    // "busy" ends in "Error: busy: Status code '503'"; with an empty body the reason phrase takes
    // its place.
    const QString reason = body.isEmpty() ? reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()
                                          : QString::fromUtf8(body);
    QString text = QStringLiteral("Failed to complete negotiation with the server: Error: %1: Status code '%2'")
                       .arg(reason)
                       .arg(status);
    if (status == 404)
        text += QStringLiteral(" Either this is not a SignalR endpoint or there is a proxy blocking the connection.");
    return text;
}

// The parameters are taken by value so that the coroutine frame owns them across the suspension.
// The frame also owns the transport while it starts, so an exception from start() destroys the
// half-open transport on its way to the caller.
QCoro::Task<std::unique_ptr<Transport>> startTransport(std::shared_ptr<QNetworkAccessManager> network,
                                                       TransportType type, QUrl url, QString accessToken,
                                                       CancelToken cancel)
{
    if (type == TransportType::WebSockets) {
        auto transport = std::make_unique<WebSocketTransport>(accessToken);
        auto starting = transport->start(url, cancel); // named: see HubServer::runAsync on GCC 12
        co_await std::move(starting);
        co_return transport;
    }
    if (type == TransportType::ServerSentEvents) {
        auto transport = std::make_unique<ServerSentEventsTransport>(network, accessToken);
        auto starting = transport->start(url, cancel); // named: see HubServer::runAsync on GCC 12
        co_await std::move(starting);
        co_return transport;
    }
    auto transport = std::make_unique<LongPollingTransport>(network, accessToken);
    auto starting = transport->start(url, cancel);
    co_await std::move(starting);
    co_return transport;
}

// Searches through transportName(), so both directions share one set of names. The comparison is
// case-sensitive: "websockets" gives nullopt, which the caller treats as a transport it does not
// know.
std::optional<TransportType> transportFromName(const QString &name)
{
    for (auto type : {TransportType::WebSockets, TransportType::ServerSentEvents, TransportType::LongPolling})
        if (transportName(type) == name)
            return type;
    return std::nullopt;
}

} // namespace

QString transportName(TransportType type)
{
    switch (type) {
    case TransportType::WebSockets: return QStringLiteral("WebSockets");
    case TransportType::ServerSentEvents: return QStringLiteral("ServerSentEvents");
    case TransportType::LongPolling: return QStringLiteral("LongPolling");
    }
    return {};
}

QUrl negotiateUrl(const QUrl &hubUrl)
{
    QUrl url = hubUrl;
    QString path = url.path();
    // The paths "/hub" and "/hub/" both become "/hub/negotiate". The hub URL's own query is
    // carried over.
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + QStringLiteral("negotiate"));
    QUrlQuery query(url);
    // A version already present in the URL wins, so the item never appears twice.
    if (!query.hasQueryItem(QStringLiteral("negotiateVersion")))
        query.addQueryItem(QStringLiteral("negotiateVersion"), QStringLiteral("1"));
    url.setQuery(query);
    return url;
}

QUrl connectUrl(const QUrl &hubUrl, const QString &connectionToken)
{
    // Works on the encoded form so that an existing query keeps its exact escapes. With the token
    // "a+b=", "/hub?x=1" becomes "/hub?x=1&id=a%2Bb%3D"; an unescaped '+' could be read as a space
    // by the server.
    QByteArray text = hubUrl.toEncoded();
    text += hubUrl.hasQuery() ? '&' : '?';
    text += "id=" + QUrl::toPercentEncoding(connectionToken);
    return QUrl::fromEncoded(text);
}

NegotiateResponse parseNegotiateResponse(const QByteArray &body, const QUrl &hubUrl)
{
    std::string parseError;
    const auto parsed = json::parse(std::string_view(body.constData(), std::size_t(body.size())), &parseError);
    if (!parsed || !parsed->isObject())
        throw HubError(
            QStringLiteral("The negotiate response is not a JSON object: %1").arg(QString::fromStdString(parseError)));
    if (parsed->find("ProtocolVersion"))
        throw HubError("Detected a connection attempt to an ASP.NET SignalR Server. This client only "
                       "supports connecting to an ASP.NET Core SignalR Server.");
    if (const QString error = textField(*parsed, "error"); !error.isEmpty())
        throw HubError(error);
    NegotiateResponse response;
    // Returns before the id checks, which a redirect need not satisfy. The connection id stays
    // empty, and that is how negotiate() recognises a redirect.
    if (const QString redirect = textField(*parsed, "url"); !redirect.isEmpty()) {
        response.url = QUrl(redirect);
        response.accessToken = textField(*parsed, "accessToken");
        return response;
    }
    const json::Value *version = parsed->find("negotiateVersion");
    // Version 0, or no version at all, has no separate token, so the connection id stands in for
    // it: the id "abc" then gives the token "abc".
    const bool versionOne = version && version->isInt() && version->toInt() >= 1;
    response.url = hubUrl;
    response.connectionId = textField(*parsed, "connectionId");
    response.connectionToken = versionOne ? textField(*parsed, "connectionToken") : response.connectionId;
    // Besides refusing an unusable answer, this guarantees that a response returned with an empty
    // id is a redirect.
    if (response.connectionId.isEmpty() || response.connectionToken.isEmpty())
        throw HubError("The negotiate response has no connection id or token.");
    response.transports = readTransports(*parsed);
    return response;
}

QCoro::Task<NegotiateResponse> negotiate(QNetworkAccessManager &network, QUrl url, CancelToken cancel,
                                         QString accessToken)
{
    // The limit counts requests, so a chain that is still redirecting at its 100th answer ends in
    // the error below.
    for (int redirects = 0; redirects < 100; ++redirects) {
        QNetworkRequest request(negotiateUrl(url));
        request.setRawHeader("X-Requested-With", "XMLHttpRequest");
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain;charset=UTF-8"));
        if (!accessToken.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + accessToken.toUtf8());
        request.setTransferTimeout(100000);
        // The deleter also runs when something below throws, so the reply is released on error
        // paths too.
        std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(network.post(request, QByteArray()),
                                                                        [](QNetworkReply *r) { r->deleteLater(); });
        const auto answered = finishedCall(*reply);
        // Has to come before the wait, or a cancellation during the request would not end it.
        cancel->watch(answered);
        co_await PendingCall::wait(answered);
        const QByteArray body = reply->readAll();
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
            throw HubError(statusFailure(*reply, body));
        NegotiateResponse response = parseNegotiateResponse(body, url);
        if (response.connectionId.isEmpty()) { // a redirect
            // The redirect's token replaces the current one even when it is empty, in which case
            // the next request carries no Authorization header.
            url = response.url;
            accessToken = response.accessToken;
            continue;
        }
        // The parser fills in a token just for redirects, so the one in force is added here for
        // the transport to use.
        response.accessToken = accessToken;
        co_return response;
    }
    throw HubError("Negotiate redirection limit exceeded.");
}

QCoro::Task<NegotiatedTransport> negotiateAndConnect(std::shared_ptr<QNetworkAccessManager> network, QUrl url,
                                                     TransportTypes allowed, CancelToken cancel)
{
    auto negotiating = negotiate(*network, url, cancel);
    NegotiateResponse negotiated = co_await std::move(negotiating);
    // A copy, because negotiated is assigned again inside the loop and that would destroy the list
    // being iterated.
    const auto offered = negotiated.transports;
    QStringList failures;
    bool fresh = true;
    for (const auto &[name, formats] : offered) {
        const auto type = transportFromName(name);
        if (!type)
            continue;
        // A disabled transport is named in the final error, while unknown names and transports
        // without "Text" are passed over silently.
        if (!allowed.testFlag(*type)) {
            failures << QStringLiteral("'%1' is disabled by the client.").arg(name);
            continue;
        }
        if (!formats.contains(QStringLiteral("Text")))
            continue;
        if (!fresh) { // each attempt gets a fresh connection token
            // Starts from the original URL, so redirects are followed again. This stands outside
            // the try block: if it fails, the whole attempt ends instead of moving on to the next
            // transport.
            auto renegotiating = negotiate(*network, url, cancel);
            negotiated = co_await std::move(renegotiating);
        }
        // Set before the attempt, so a failed start counts as having used the token. Transports
        // skipped above do not reach this line and cost no extra negotiation.
        fresh = false;
        try {
            const QUrl target = connectUrl(negotiated.url, negotiated.connectionToken);
            auto starting = startTransport(network, *type, target, negotiated.accessToken, cancel);
            auto transport = co_await std::move(starting);
            co_return NegotiatedTransport{std::move(transport), negotiated.connectionId};
        } catch (const std::exception &error) {
            cancel->throwIfCancelled(); // given up: no fallback to the next transport
            // Both arguments are substituted in one pass, so a "%1" inside the error text stays as
            // it is.
            failures << QStringLiteral("%1 failed: %2").arg(name, QString::fromUtf8(error.what()));
        }
    }
    throw HubError(QStringLiteral("Unable to connect to the server with any of the available transports. ")
                   + failures.join(u' '));
}

} // namespace tabivo::signalr
