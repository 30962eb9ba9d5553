// HTTP transport of the control interface: listens on loopback only, hands requests under
// /admin to AdminApi and writes its JSON reply.
#pragma once

#include "admin_api.h"

#include <QAbstractHttpServer>

namespace tabivo::posdemo {

class AdminHttp : public QAbstractHttpServer
{
public:
    explicit AdminHttp(DemoServer &server) : m_api(server) {}

    // Loopback only, whatever address the hub listens on; 0 picks a free port.
    bool listen(quint16 port);
    quint16 port() const { return m_port; }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    AdminApi m_api;
    quint16 m_port = 0;
};

} // namespace tabivo::posdemo
