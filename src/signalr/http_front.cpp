#include "http_front.h"

#include "hub_server.h"
#include "server_connection.h"
#include "server_sinks.h"

#include <json_value.h>

#include <QUrlQuery>

namespace tabivo::signalr {

namespace {

using Method = QHttpServerRequest::Method;

QString connectionToken(const QUrl &url)
{
    return QUrlQuery(url).queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
}

json::Value transportEntry(TransportType type)
{
    json::Array formats{json::Value("Text")};
    if (type != TransportType::ServerSentEvents)
        formats.push_back(json::Value("Binary"));
    return json::Object{{"transport", json::Value(transportName(type).toStdString())},
                        {"transferFormats", json::Value(std::move(formats))}};
}

json::Value negotiateError(const std::string &error)
{
    return json::Object{{"error", json::Value(error)}};
}

} // namespace

HttpFront::HttpFront(HubServer &server) : m_server(server)
{
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &HttpFront::acceptWebSockets);
}

bool HttpFront::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QString path = request.url().path();
    if (path == m_server.hubPath() + QStringLiteral("/negotiate")) {
        if (request.method() != Method::Post)
            writeHttpResponse(socket, 405);
        else
            negotiate(request, socket);
        return true;
    }
    if (path != m_server.hubPath())
        return false;
    if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0)
        return upgrade(request); // writes nothing, so the upgrade goes on to the WebSocket side
    const QString token = connectionToken(request.url());
    if (token.isEmpty()) {
        writeHttpResponse(socket, 400, "Connection ID required");
        return true;
    }
    ServerConnection *connection = m_server.findByToken(token);
    if (!connection) {
        writeHttpResponse(socket, 404, "No Connection with that ID");
        return true;
    }
    switch (request.method()) {
    case Method::Get: get(request, socket, connection); break;
    case Method::Post: post(request, socket, connection); break;
    case Method::Delete: remove(socket, connection); break;
    default: writeHttpResponse(socket, 405); break;
    }
    return true;
}

void HttpFront::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    writeHttpResponse(socket, 404);
}

QByteArray HttpFront::negotiateBody(const QHttpServerRequest &request)
{
    const QUrlQuery query(request.url());
    std::int64_t version = 0;
    if (query.hasQueryItem(QStringLiteral("negotiateVersion"))) {
        bool ok = false;
        version = query.queryItemValue(QStringLiteral("negotiateVersion")).toLongLong(&ok);
        if (!ok)
            return QByteArray::fromStdString(
                json::write(negotiateError("The client requested a non-integer protocol version.")));
        version = std::clamp<std::int64_t>(version, 0, 1);
    }
    ServerConnection *connection = m_server.createConnection(version >= 1);
    json::Array transports;
    for (auto type : {TransportType::WebSockets, TransportType::ServerSentEvents, TransportType::LongPolling})
        if (m_server.transports().testFlag(type))
            transports.push_back(transportEntry(type));
    json::Object body{{"negotiateVersion", json::Value(version)},
                      {"connectionId", json::Value(connection->id().toStdString())}};
    if (version >= 1)
        body.emplace_back("connectionToken", json::Value(connection->token().toStdString()));
    body.emplace_back("availableTransports", json::Value(std::move(transports)));
    return QByteArray::fromStdString(json::write(json::Value(std::move(body))));
}

void HttpFront::negotiate(const QHttpServerRequest &request, QTcpSocket *socket)
{
    writeHttpResponse(socket, 200, negotiateBody(request), "application/json");
}

bool HttpFront::upgrade(const QHttpServerRequest &request)
{
    if (!m_server.transports().testFlag(TransportType::WebSockets))
        return false;
    const QString token = connectionToken(request.url());
    if (token.isEmpty())
        return true; // a client that skipped negotiation gets a fresh connection
    ServerConnection *connection = m_server.findByToken(token);
    return connection && !connection->transport();
}

void HttpFront::acceptWebSockets()
{
    while (hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection();
        const QString token = connectionToken(socket->requestUrl());
        ServerConnection *connection =
            token.isEmpty() ? m_server.createConnection(false) : m_server.findByToken(token);
        if (!connection || connection->transport()) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Unknown connection"));
            socket.release()->deleteLater();
            continue;
        }
        connection->attachWebSocket(std::move(socket));
    }
}

void HttpFront::get(const QHttpServerRequest &request, QTcpSocket *socket, ServerConnection *connection)
{
    const auto bound = connection->transport();
    if (request.value("accept").contains("text/event-stream")) {
        if (bound || !m_server.transports().testFlag(TransportType::ServerSentEvents)) {
            writeHttpResponse(socket, bound ? 400 : 404, "Cannot change transports mid-connection");
            return;
        }
        connection->attachEventStream(socket);
        return;
    }
    if ((bound && bound != TransportType::LongPolling)
        || !m_server.transports().testFlag(TransportType::LongPolling)) {
        writeHttpResponse(socket, 400, "Cannot change transports mid-connection");
        return;
    }
    connection->poll(socket);
}

void HttpFront::post(const QHttpServerRequest &request, QTcpSocket *socket, ServerConnection *connection)
{
    if (connection->transport() == TransportType::WebSockets) {
        writeHttpResponse(socket, 405, "POST requests are not allowed for WebSocket connections.");
        return;
    }
    writeHttpResponse(socket, 200);
    connection->receive(request.body());
}

void HttpFront::remove(QTcpSocket *socket, ServerConnection *connection)
{
    if (connection->transport() != TransportType::LongPolling) {
        writeHttpResponse(socket, 400, "Cannot terminate this connection using the DELETE endpoint.");
        return;
    }
    writeHttpResponse(socket, 202);
    connection->endLongPolling();
}

} // namespace tabivo::signalr
