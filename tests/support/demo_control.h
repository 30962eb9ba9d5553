// Talking to a demo POS server started by a test: free ports, waiting for it to listen, and
// requests to its control interface. The server is another process, so the blocking calls here
// stall only the test, never the server.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace tabivo::demo {

inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

inline bool acceptsConnections(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(200);
}

// One POST to the control interface; returns the HTTP status (0 when there was no answer).
inline int postControl(quint16 port, const QByteArray &path, const QByteArray &body)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return 0;
    socket.write("POST " + path
                 + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                   "Connection: close\r\nContent-Length: "
                 + QByteArray::number(body.size()) + "\r\n\r\n");
    socket.write(body);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(30000))
            return 0;
    QByteArray answer;
    while (!answer.contains("\r\n") && socket.waitForReadyRead(60000))
        answer += socket.readAll();
    const QList<QByteArray> statusLine = answer.left(answer.indexOf("\r\n")).split(' ');
    return statusLine.size() > 1 ? statusLine.at(1).toInt() : 0;
}

// One GET from the control interface; returns the reply's body (empty when there was no answer).
inline QByteArray getControl(quint16 port, const QByteArray &path)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return {};
    socket.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray answer;
    qsizetype bodyStart = -1;
    qsizetype length = -1;
    while (socket.waitForReadyRead(30000)) {
        answer += socket.readAll();
        if (bodyStart < 0 && (bodyStart = answer.indexOf("\r\n\r\n")) >= 0) {
            bodyStart += 4;
            for (const QByteArray &line : answer.left(bodyStart).split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
        }
        if (bodyStart >= 0 && length >= 0 && answer.size() - bodyStart >= length)
            return answer.mid(bodyStart, length);
    }
    return bodyStart >= 0 ? answer.mid(bodyStart) : QByteArray();
}

// The "isServed" flags the server holds for an order's entries, in its order.
inline QList<bool> servedOnServer(quint16 adminPort, qint64 orderId)
{
    const QJsonObject state = QJsonDocument::fromJson(getControl(adminPort, "/admin/state")).object();
    QList<bool> flags;
    for (const QJsonValue entry :
         state.value(QStringLiteral("orders")).toObject().value(QStringLiteral("entries")).toArray()) {
        if (entry.toObject().value(QStringLiteral("orderId")).toInteger() == orderId)
            flags << entry.toObject().value(QStringLiteral("isServed")).toBool();
    }
    return flags;
}

inline QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The demo POS server as a child process on two free ports (hub and control interface), ended
// with the test.
class DemoServerProcess
{
public:
    ~DemoServerProcess()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }

    // Starts `program` and returns at once; listening() tells when both ports answer.
    bool start(const QString &program, const QStringList &extraArguments = {})
    {
        port = freePort();
        adminPort = freePort();
        m_process.setProgram(program);
        m_process.setArguments(QStringList{QStringLiteral("--port"), QString::number(port),
                                           QStringLiteral("--admin-port"), QString::number(adminPort)}
                               + extraArguments);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        return m_process.waitForStarted();
    }
    bool listening() const { return acceptsConnections(port) && acceptsConnections(adminPort); }

    quint16 port = 0;
    quint16 adminPort = 0;

private:
    QProcess m_process;
};

} // namespace tabivo::demo
