/*
 * Turns each HTTP request into at most one AdminApi call and exactly one JSON reply. Foreign paths
 * and malformed bodies are answered here, before AdminApi sees them. handleRequest returns true on
 * every path, which tells QAbstractHttpServer that the request has been dealt with.
 */
#include "admin_http.h"

#include <json_dom.h>

#include <QHttpServerRequest>
#include <QHttpServerResponder>

namespace tabivo::posdemo {
namespace {

void reply(QHttpServerResponder responder, const AdminReply &answer)
{
    const std::string text = json::write(answer.body);
    responder.write(QByteArray(text.data(), qsizetype(text.size())), "application/json",
                    QHttpServerResponder::StatusCode(answer.status));
}

QString verbOf(const QHttpServerRequest &request)
{
    switch (request.method()) {
    case QHttpServerRequest::Method::Get: return QStringLiteral("GET");
    case QHttpServerRequest::Method::Post: return QStringLiteral("POST");
    default: return QStringLiteral("OTHER");
    }
}

} // namespace

bool AdminHttp::listen(quint16 port)
{
    // The base class returns the port it bound, or 0 on failure, so m_port holds the real port
    // even when 0 was requested.
    m_port = QAbstractHttpServer::listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

bool AdminHttp::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QString path = request.url().path();
    // The slash in the prefix keeps a path such as /administrator out.
    if (path != QLatin1String("/admin") && !path.startsWith(QLatin1String("/admin/"))) {
        reply(makeResponder(request, socket), adminError(404, "control requests live under /admin"));
        return true;
    }
    json::Value body;
    const QByteArray raw = request.body();
    // An empty or blank body is no error; it leaves `body` null.
    if (!raw.trimmed().isEmpty()) {
        std::string error;
        std::optional<json::Value> parsed = json::parse(std::string_view(raw.constData(), raw.size()), &error);
        if (!parsed) {
            reply(makeResponder(request, socket), adminError(400, "body is not JSON: " + error));
            return true;
        }
        body = std::move(*parsed);
    }
    // Dropping the six characters of "/admin" turns "/admin/closeTable" into "/closeTable" and
    // plain "/admin" into an empty string.
    reply(makeResponder(request, socket), m_api.handle(verbOf(request), path.mid(6), body));
    return true;
}

void AdminHttp::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    reply(makeResponder(request, socket), adminError(404, "no such control request"));
}

} // namespace tabivo::posdemo
