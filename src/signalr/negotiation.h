// Negotiation and transport selection: POST <hub>/negotiate, follow redirects, then start the
// offered transports in the server's order, negotiating again before each fallback as the
// reference client does.
#pragma once

#include "cancel_signal.h"
#include "transport.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <utility>
#include <vector>

class QNetworkAccessManager;

namespace tabivo::signalr {

struct NegotiateResponse
{
    QUrl url; // where the transports connect (the hub URL or a redirect's)
    QString accessToken; // from a redirect; sent as a Bearer token from then on
    QString connectionId;
    QString connectionToken;
    std::vector<std::pair<QString, QStringList>> transports; // name, transfer formats
};

struct NegotiatedTransport
{
    std::unique_ptr<Transport> transport;
    QString connectionId;
};

QUrl negotiateUrl(const QUrl &hubUrl);
QUrl connectUrl(const QUrl &hubUrl, const QString &connectionToken);
// Reads a negotiate body; throws HubError for an `error` answer or a malformed body.
// A redirect comes back with only `url` and `accessToken` set.
NegotiateResponse parseNegotiateResponse(const QByteArray &body, const QUrl &hubUrl);

// Every wait ends, with the reason as its error, once `cancel` is cancelled.
QCoro::Task<NegotiateResponse> negotiate(QNetworkAccessManager &network, QUrl url, CancelToken cancel,
                                         QString accessToken = {});
// The transports share `network`, so it lives as long as the transport in use.
QCoro::Task<NegotiatedTransport> negotiateAndConnect(std::shared_ptr<QNetworkAccessManager> network, QUrl url,
                                                     TransportTypes allowed, CancelToken cancel);

} // namespace tabivo::signalr
