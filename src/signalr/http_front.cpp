#include "http_front.h"

#include "hub_server.h"
#include "server_connection.h"
#include "server_sinks.h"
#include "websocket_connection.h"

#include <json_value.h>

#include <QTcpSocket>
#include <QUrlQuery>

#include <memory>

namespace tabivo::signalr {

namespace {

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

QByteArray negotiateError(const std::string &error)
{
    return QByteArray::fromStdString(json::write(json::Object{{"error", json::Value(error)}}));
}

} // namespace

HttpFront::HttpFront(HubServer &server) : m_server(server)
{
    connect(&m_listener, &QTcpServer::newConnection, this, &HttpFront::accept);
}

bool HttpFront::listen(const QHostAddress &address, quint16 port)
{
    return m_listener.listen(address, port);
}

void HttpFront::accept()
{
    while (QTcpSocket *socket = m_listener.nextPendingConnection()) {
        auto reader = std::make_shared<HttpRequestReader>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, reader] { serve(socket, reader.get()); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void HttpFront::serve(QTcpSocket *socket, HttpRequestReader *reader)
{
    reader->append(socket->readAll());
    while (auto request = reader->next()) {
        if (!handle(*request, socket, reader))
            return; // upgraded: the socket is no longer ours
    }
    if (reader->failed()) {
        writeHttpResponse(socket, 400, "Malformed request");
        socket->disconnectFromHost();
    }
}

bool HttpFront::handle(const HttpRequest &request, QTcpSocket *socket, HttpRequestReader *reader)
{
    const QString path = request.url.path();
    if (path == m_server.hubPath() + QStringLiteral("/negotiate")) {
        if (request.method != "POST")
            writeHttpResponse(socket, 405);
        else if (m_server.fault() == HubServer::Fault::NoNegotiateAnswer)
            emit m_server.faultApplied(HubServer::Fault::NoNegotiateAnswer);
        else
            negotiate(request, socket);
        return true;
    }
    if (path != m_server.hubPath()) {
        writeHttpResponse(socket, 404);
        return true;
    }
    if (request.header("upgrade").compare("websocket", Qt::CaseInsensitive) == 0)
        return !upgrade(request, socket, reader);
    const QString token = connectionToken(request.url);
    if (token.isEmpty()) {
        writeHttpResponse(socket, 400, "Connection ID required");
        return true;
    }
    ServerConnection *connection = m_server.findByToken(token);
    if (!connection)
        writeHttpResponse(socket, 404, "No Connection with that ID");
    else if (request.method == "GET")
        get(request, socket, connection);
    else if (request.method == "POST")
        post(request, socket, connection);
    else if (request.method == "DELETE")
        remove(socket, connection);
    else
        writeHttpResponse(socket, 405);
    return true;
}

QByteArray HttpFront::negotiateBody(const HttpRequest &request)
{
    const QUrlQuery query(request.url);
    std::int64_t version = 0;
    if (query.hasQueryItem(QStringLiteral("negotiateVersion"))) {
        bool ok = false;
        version = query.queryItemValue(QStringLiteral("negotiateVersion")).toLongLong(&ok);
        if (!ok)
            return negotiateError("The client requested a non-integer protocol version.");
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

void HttpFront::negotiate(const HttpRequest &request, QTcpSocket *socket)
{
    writeHttpResponse(socket, 200, negotiateBody(request), "application/json");
}

bool HttpFront::upgrade(const HttpRequest &request, QTcpSocket *socket, HttpRequestReader *reader)
{
    if (m_server.fault() == HubServer::Fault::NoUpgradeAnswer) {
        emit m_server.faultApplied(HubServer::Fault::NoUpgradeAnswer);
        return false; // the socket stays open and unanswered until the client gives up
    }
    const QString token = connectionToken(request.url);
    // A client that skipped negotiation gets a fresh connection.
    ServerConnection *connection = token.isEmpty() ? m_server.createConnection(false) : m_server.findByToken(token);
    const QByteArray key = request.header("sec-websocket-key");
    if (!m_server.transports().testFlag(TransportType::WebSockets) || key.isEmpty()) {
        writeHttpResponse(socket, 400, "Not a WebSocket upgrade this server accepts");
        return false;
    }
    if (!connection) {
        writeHttpResponse(socket, 404, "No Connection with that ID");
        return false;
    }
    if (connection->transport()) {
        writeHttpResponse(socket, 409, "Cannot change transports mid-connection");
        return false;
    }
    socket->disconnect(this);
    socket->disconnect(socket); // the front's delete-on-disconnect; the connection owns it now
    socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                  "Sec-WebSocket-Accept: "
                  + WebSocketConnection::acceptKey(key) + "\r\n\r\n");
    auto *webSocket = new WebSocketConnection(socket, WebSocketConnection::Role::Server, reader->takeRest());
    connection->attachWebSocket(webSocket);
    return true;
}

void HttpFront::get(const HttpRequest &request, QTcpSocket *socket, ServerConnection *connection)
{
    const auto bound = connection->transport();
    if (request.header("accept").contains("text/event-stream")) {
        if (bound || !m_server.transports().testFlag(TransportType::ServerSentEvents)) {
            writeHttpResponse(socket, 400, "Cannot change transports mid-connection");
            return;
        }
        connection->attachEventStream(socket);
        return;
    }
    if ((bound && bound != TransportType::LongPolling) || !m_server.transports().testFlag(TransportType::LongPolling)) {
        writeHttpResponse(socket, 400, "Cannot change transports mid-connection");
        return;
    }
    connection->poll(socket);
}

void HttpFront::post(const HttpRequest &request, QTcpSocket *socket, ServerConnection *connection)
{
    if (connection->transport() == TransportType::WebSockets) {
        writeHttpResponse(socket, 405, "POST requests are not allowed for WebSocket connections.");
        return;
    }
    writeHttpResponse(socket, 200);
    connection->receive(request.body);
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
