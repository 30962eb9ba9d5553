// Our WebSocket client framing against a hand-written server: fragments with an interleaved
// ping, close codes, a binary message and a masked server frame.
#include "await_task.h"
#include "test_main.h"

#include <websocket_connection.h>
#include <websocket_transport.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace tabivo::signalr;

namespace {

// Builds one whole frame as raw bytes. The first byte holds the final-fragment bit (0x80) and the
// opcode: 0x01 opens a fragmented text message, 0x80 ends it, 0x81 is a complete text, 0x82
// binary, 0x88 close and 0x89 ping.
QByteArray frame(int firstByte, const QByteArray &payload, bool masked = false)
{
    QByteArray out;
    out.append(char(firstByte));
    // The length shares this byte with the mask bit, and 126 and 127 announce a longer length
    // field, so a payload may be at most 125 bytes.
    out.append(char((masked ? 0x80 : 0) | payload.size())); // short payloads only
    if (masked)
        out.append(QByteArray(4, '\0')); // a zero mask leaves the payload as it is
    return out + payload;
}

QByteArray closePayload(int code, const QByteArray &reason)
{
    // A close frame carries its code high byte first: 1011 is 0x03F3, sent as 0x03 then 0xF3.
    return QByteArray(1, char(code >> 8)) + char(code & 0xff) + reason;
}

// Accepts one upgrade and lets the test write raw frames.
struct RawServer
{
    RawServer()
    {
        listener.listen(QHostAddress::LocalHost);
        QObject::connect(&listener, &QTcpServer::newConnection, [this] {
            socket = listener.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this] {
                // The request can arrive in several pieces, so bytes gather here until the blank
                // line that ends its headers is found.
                received += socket->readAll();
                const qsizetype end = received.indexOf("\r\n\r\n");
                if (upgraded || end < 0)
                    return;
                // 19 is the length of the header name with its colon and space, so the key starts
                // right behind it and runs to the line's end.
                const qsizetype at = received.indexOf("Sec-WebSocket-Key: ") + 19;
                const QByteArray key = received.mid(at, received.indexOf("\r\n", at) - at);
                socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                              "Sec-WebSocket-Accept: "
                              + WebSocketConnection::acceptKey(key) + "\r\n\r\n");
                // Drops the request but keeps bytes behind it, so index 0 of received is from now
                // on the first byte of the client's first frame.
                received = received.mid(end + 4);
                upgraded = true;
            });
        });
    }
    QTcpServer listener;
    // Null until a client connects, and owned by the listener, so it must not be deleted here.
    QTcpSocket *socket = nullptr;
    QByteArray received;
    bool upgraded = false;
};

struct Client
{
    // Connects the slots before starting, so that no message or close is missed. Tests may use
    // server.socket once this has waited for the upgrade.
    explicit Client(RawServer &server)
    {
        QObject::connect(&transport, &Transport::received, [this](const QByteArray &payload) { payloads << payload; });
        QObject::connect(&transport, &Transport::closed, [this](const QString &error) {
            closedWith = error;
            closed = true;
        });
        awaitTask(transport.start(QUrl(QStringLiteral("http://127.0.0.1:%1/hub").arg(server.listener.serverPort())),
                                  std::make_shared<CancelSignal>()));
        QTRY_VERIFY(server.upgraded);
    }
    WebSocketTransport transport;
    QByteArrayList payloads;
    bool closed = false;
    QString closedWith;
};

} // namespace

class TestWebSocket : public QObject
{
    Q_OBJECT
private slots:
    void fragmentsWithInterleavedPing();
    void endings_data();
    void endings();
    void clientFramesAreMasked();
};

void TestWebSocket::fragmentsWithInterleavedPing()
{
    RawServer server;
    Client client(server);
    // The ping stands between the two halves of one text message: the halves must still join to a
    // single payload, and the ping must be answered without ending the message.
    server.socket->write(frame(0x01, "{\"a\"") + frame(0x89, "hi") + frame(0x80, ":1}\x1e"));
    QTRY_COMPARE(client.payloads, QByteArrayList{"{\"a\":1}\x1e"});
    // The pong takes 8 bytes: 2 of header, 4 of mask and the 2 of "hi".
    QTRY_VERIFY(server.received.size() >= 8);
    QCOMPARE(quint8(server.received[0]), quint8(0x8a)); // a pong, echoing the ping's payload
    QCOMPARE(quint8(server.received[1]), quint8(0x82)); // masked, 2 bytes
    QVERIFY(!client.closed);
}

void TestWebSocket::endings_data()
{
    QTest::addColumn<QByteArray>("frames");
    QTest::addColumn<QString>("error");
    QTest::newRow("normal close") << frame(0x88, closePayload(1000, "")) << QString();
    QTest::newRow("internal error") << frame(0x88, closePayload(1011, "oops"))
                                    << QStringLiteral("WebSocket closed with status code: 1011 (oops).");
    QTest::newRow("binary message") << frame(0x82, "{}\x1e")
                                    << QStringLiteral("Invalid input for JSON hub protocol. Expected a string.");
    // The zero mask keeps the text valid, so the mask bit alone is what the client refuses, with
    // 1002 (protocol error).
    QTest::newRow("masked server frame") << frame(
        0x81, "{}\x1e", true) << QStringLiteral("WebSocket closed with status code: 1002 (no reason given).");
}

void TestWebSocket::endings()
{
    QFETCH(QByteArray, frames);
    QFETCH(QString, error);
    RawServer server;
    Client client(server);
    server.socket->write(frames);
    QTRY_VERIFY(client.closed);
    QCOMPARE(client.closedWith, error);
    QVERIFY(client.payloads.isEmpty());
}

void TestWebSocket::clientFramesAreMasked()
{
    RawServer server;
    Client client(server);
    client.transport.send("{\"type\":6}\x1e");
    // Header, mask key, then 11 bytes of payload: ten characters of JSON and the 0x1e that ends a
    // message.
    QTRY_COMPARE(server.received.size(), 2 + 4 + 11);
    QCOMPARE(quint8(server.received[0]), quint8(0x81));
    QCOMPARE(quint8(server.received[1]), quint8(0x80 | 11));
    QByteArray payload = server.received.mid(6);
    // The mask key is in bytes 2 to 5 and repeats every four bytes, so payload byte 5 is undone
    // with key byte 1, at index 3.
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(payload[i] ^ server.received[2 + (i & 3)]);
    QCOMPARE(payload, QByteArray("{\"type\":6}\x1e"));
}

TABIVO_TEST_GUILESS_MAIN(TestWebSocket)
#include "tst_websocket.moc"
