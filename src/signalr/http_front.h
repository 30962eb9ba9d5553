// The HTTP side of the hub server: routes negotiate, WebSocket upgrades, event streams, polls,
// sends and deletes on the hub path to the hub server's connections.
#pragma once

#include <QAbstractHttpServer>
#include <QHttpServerRequest>

namespace tabivo::signalr {

class HubServer;
class ServerConnection;

class HttpFront : public QAbstractHttpServer
{
    Q_OBJECT
public:
    explicit HttpFront(HubServer &server);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    void negotiate(const QHttpServerRequest &request, QTcpSocket *socket);
    bool upgrade(const QHttpServerRequest &request);
    void get(const QHttpServerRequest &request, QTcpSocket *socket, ServerConnection *connection);
    void post(const QHttpServerRequest &request, QTcpSocket *socket, ServerConnection *connection);
    void remove(QTcpSocket *socket, ServerConnection *connection);
    void acceptWebSockets();
    QByteArray negotiateBody(const QHttpServerRequest &request);

    HubServer &m_server;
};

} // namespace tabivo::signalr
