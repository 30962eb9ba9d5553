// A WebSocket connection (RFC 6455) over an already upgraded TCP socket, for either end.
// Messages are whole UTF-8 byte arrays: no conversion to UTF-16 and back, and large messages
// cost one copy, which is why the hub uses this rather than QWebSocket (whose 6.4 version needs
// seconds to move a 40 MB message).
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace tabivo::signalr {

class WebSocketConnection : public QObject
{
    Q_OBJECT
public:
    enum class Role { Client, Server }; // a client masks what it sends

    // Takes the socket over; `pending` is what was read past the upgrade response or request.
    WebSocketConnection(QTcpSocket *socket, Role role, const QByteArray &pending = {}, QObject *parent = nullptr);
    ~WebSocketConnection() override;

    void sendText(const QByteArray &utf8);
    // Starts the closing handshake; the socket is dropped if the peer does not answer.
    void close(quint16 code = 1000, const QByteArray &reason = {});
    void abort();
    bool isOpen() const { return !m_closeSent && !m_finished; }

    // "Sec-WebSocket-Accept" for a "Sec-WebSocket-Key".
    static QByteArray acceptKey(const QByteArray &key);

signals:
    void textReceived(const QByteArray &message);
    void binaryReceived(const QByteArray &message);
    // Once, when the connection is over. `code` is 1006 when it ended without a close frame.
    void closed(int code, const QString &reason);

private:
    void readFrames();
    bool takeFrame();
    void handleFrame(int opcode, bool final, QByteArray payload);
    void sendFrame(int opcode, const QByteArray &payload);
    void finish();

    QPointer<QTcpSocket> m_socket;
    Role m_role;
    QByteArray m_buffer;
    QByteArray m_message;
    int m_messageOpcode = 0;
    bool m_closeSent = false;
    bool m_finished = false;
    int m_closeCode = 1006;
    QString m_closeReason;
    QTimer m_closeGuard;
};

} // namespace tabivo::signalr
