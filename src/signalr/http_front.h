// The HTTP side of the hub server, on its own TCP listener: routes negotiate, WebSocket
// upgrades, event streams, polls, sends and deletes on the hub path to the hub server's
// connections. Upgraded sockets go to our WebSocketConnection, which moves large messages far
// faster than QWebSocket, and QHttpServer 6.4 cannot hand an upgraded socket to anything else.
#pragma once

#include "http_request.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

namespace tabivo::signalr {

class HubServer;
class ServerConnection;

class HttpFront : public QObject
{
    Q_OBJECT
public:
    explicit HttpFront(HubServer &server);

    bool listen(const QHostAddress &address, quint16 port);
    quint16 port() const { return m_listener.serverPort(); }

private:
    void accept();
    void serve(QTcpSocket *socket, HttpRequestReader *reader);
    // False when the socket now belongs to a WebSocket connection.
    bool handle(const HttpRequest &request, QTcpSocket *socket, HttpRequestReader *reader);
    void negotiate(const HttpRequest &request, QTcpSocket *socket);
    // True when the socket now belongs to a WebSocket connection.
    bool upgrade(const HttpRequest &request, QTcpSocket *socket, HttpRequestReader *reader);
    void get(const HttpRequest &request, QTcpSocket *socket, ServerConnection *connection);
    void post(const HttpRequest &request, QTcpSocket *socket, ServerConnection *connection);
    void remove(QTcpSocket *socket, ServerConnection *connection);
    QByteArray negotiateBody(const HttpRequest &request);

    HubServer &m_server;
    QTcpServer m_listener;
};

} // namespace tabivo::signalr
