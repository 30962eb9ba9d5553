/*
 * Speaks WebSocket framing over a TCP socket whose upgrade is already done. Arriving bytes collect
 * in one buffer, from which whole frames are cut, unmasked and joined into messages that go out as
 * signals. Outgoing text and control frames share one frame writer, which masks for the client
 * role. Closing by handshake, by abort or by a lost socket ends in the same finish step, which
 * reports once.
 */
#include "websocket_connection.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <cstring>

namespace tabivo::signalr {

namespace {

enum Opcode { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };
constexpr qsizetype maxMessage = qsizetype(1) << 30; // refuse absurd lengths before allocating
constexpr qsizetype spareRoom = 64;
constexpr qsizetype readChunk = 256 * 1024;

// XOR undoes itself, so this both masks outgoing payloads and unmasks incoming ones. `i & 3`
// repeats the four mask bytes: byte 5 uses mask[1].
void applyMask(char *data, qsizetype size, const unsigned char mask[4])
{
    for (qsizetype i = 0; i < size; ++i)
        data[i] = char(data[i] ^ mask[i & 3]);
}

} // namespace

WebSocketConnection::WebSocketConnection(QTcpSocket *socket, Role role, const QByteArray &pending, QObject *parent)
    : QObject(parent), m_socket(socket), m_role(role), m_buffer(pending)
{
    socket->setParent(this);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Bytes wait in the kernel rather than in a second copy inside the socket.
    socket->setReadBufferSize(readChunk);
    connect(socket, &QTcpSocket::readyRead, this, &WebSocketConnection::readFrames);
    connect(socket, &QTcpSocket::disconnected, this, &WebSocketConnection::finish);
    m_closeGuard.setSingleShot(true);
    connect(&m_closeGuard, &QTimer::timeout, this, &WebSocketConnection::abort);
    // Bytes read along with the upgrade cause no new readyRead, so parsing is started by hand. It
    // is queued to let the creator connect to the signals first.
    if (!m_buffer.isEmpty())
        QMetaObject::invokeMethod(this, &WebSocketConnection::readFrames, Qt::QueuedConnection);
}

WebSocketConnection::~WebSocketConnection()
{
    if (m_socket) {
        // Without this, aborting would call finish() and emit `closed` from an object under
        // destruction.
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

QByteArray WebSocketConnection::acceptKey(const QByteArray &key)
{
    return QCryptographicHash::hash(key.trimmed() + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
        .toBase64();
}

void WebSocketConnection::sendText(const QByteArray &utf8)
{
    if (isOpen())
        sendFrame(Text, utf8);
}

void WebSocketConnection::close(quint16 code, const QByteArray &reason)
{
    if (m_closeSent || m_finished)
        return;
    QByteArray payload;
    // The code goes high byte first, so 1000 becomes 0x03 0xE8. Cutting the reason at 120 bytes
    // keeps the payload within the 125 bytes a control frame may hold.
    payload.append(char(code >> 8)).append(char(code & 0xff)).append(reason.left(120));
    sendFrame(Close, payload);
    m_closeSent = true;
    m_closeGuard.start(5000);
}

void WebSocketConnection::abort()
{
    if (m_socket)
        m_socket->abort();
    // Aborting a connected socket already gets here through its disconnected signal; this call
    // covers a socket that is gone or was not connected, and finish() ignores a repeat.
    finish();
}

void WebSocketConnection::sendFrame(int opcode, const QByteArray &payload)
{
    if (!m_socket)
        return;
    const qsizetype size = payload.size();
    const bool masked = m_role == Role::Client;
    QByteArray frame;
    // The largest header is 14 bytes: 2 fixed, 8 of extended length and 4 of mask.
    frame.reserve(size + 14);
    frame.append(char(0x80 | opcode));
    const char maskBit = masked ? char(0x80) : char(0);
    // Length takes the shortest of three forms: 125 fits in the second byte, 300 is written as 126
    // then 0x01 0x2C, and 70000 as 127 then eight bytes, high byte first.
    if (size < 126) {
        frame.append(char(maskBit | char(size)));
    } else if (size <= 0xffff) {
        frame.append(char(maskBit | 126)).append(char(size >> 8)).append(char(size & 0xff));
    } else {
        frame.append(char(maskBit | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            frame.append(char((quint64(size) >> shift) & 0xff));
    }
    if (!masked) {
        m_socket->write(frame);
        m_socket->write(payload);
        return;
    }
    unsigned char mask[4];
    const quint32 random = QRandomGenerator::global()->generate();
    std::memcpy(mask, &random, 4);
    frame.append(reinterpret_cast<const char *>(mask), 4);
    const qsizetype start = frame.size();
    // The payload is masked in the frame's own copy, so the caller's bytes stay as they were.
    frame.append(payload);
    applyMask(frame.data() + start, size, mask);
    m_socket->write(frame);
}

void WebSocketConnection::readFrames()
{
    // Straight into the frame buffer, which a large frame has already grown to its full size.
    while (m_socket && m_socket->bytesAvailable() > 0) {
        const qsizetype before = m_buffer.size();
        const qsizetype wanted = m_socket->bytesAvailable();
        m_buffer.resize(before + wanted);
        const qint64 got = m_socket->read(m_buffer.data() + before, wanted);
        m_buffer.resize(before + std::max<qint64>(got, 0));
        if (got <= 0)
            break;
    }
    // A message handler may delete this connection, so the guard is tested before any member is
    // touched again.
    QPointer<WebSocketConnection> self(this);
    while (self && !m_finished && takeFrame()) {}
}

// Takes one frame off the front of the buffer. While the frame is incomplete it returns false and
// consumes nothing, so the next read parses the header again from its first byte.
bool WebSocketConnection::takeFrame()
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(m_buffer.constData());
    const qsizetype available = m_buffer.size();
    if (available < 2)
        return false;
    const bool final = bytes[0] & 0x80;
    const int opcode = bytes[0] & 0x0f;
    const bool masked = bytes[1] & 0x80;
    qsizetype header = 2;
    quint64 length = bytes[1] & 0x7f;
    if (length >= 126) {
        const int extra = length == 126 ? 2 : 8;
        if (available < header + extra)
            return false;
        length = 0;
        for (int i = 0; i < extra; ++i)
            length = (length << 8) | bytes[header + i];
        header += extra;
    }
    // A server accepts only masked frames and a client only unmasked ones. The length is checked
    // while still unsigned, before it is used as a signed size or to reserve memory. The close
    // code is set before abort(), which reports it.
    if (length > quint64(maxMessage) || masked != (m_role == Role::Server)) {
        m_closeCode = 1002;
        close(1002);
        abort();
        return false;
    }
    unsigned char mask[4] = {0, 0, 0, 0};
    if (masked) {
        if (available < header + 4)
            return false;
        std::memcpy(mask, bytes + header, 4);
        header += 4;
    }
    const qsizetype frameSize = header + qsizetype(length);
    if (available < frameSize) {
        // Grow once for a large frame, with spare room after it so a JSON reader may look past
        // the payload's end without a copy.
        m_buffer.reserve(frameSize + spareRoom);
        return false;
    }
    QByteArray payload;
    if (available == frameSize) {
        // The usual case: the buffer holds exactly this frame, so it becomes the payload.
        payload = std::exchange(m_buffer, {});
        payload.remove(0, header);
    } else {
        payload.reserve(qsizetype(length) + spareRoom);
        payload.append(m_buffer.constData() + header, qsizetype(length));
        m_buffer.remove(0, frameSize);
    }
    if (masked)
        applyMask(payload.data(), payload.size(), mask);
    handleFrame(opcode, final, std::move(payload));
    return true;
}

void WebSocketConnection::handleFrame(int opcode, bool final, QByteArray payload)
{
    switch (opcode) {
    case Ping: sendFrame(Pong, payload); return;
    case Pong: return;
    case Close:
        // A close frame without a code is recorded as 1005. That value may not be sent, so the
        // reply then uses 1000; otherwise the peer's code is echoed.
        m_closeCode = payload.size() >= 2 ? (quint8(payload[0]) << 8) | quint8(payload[1]) : 1005;
        m_closeReason = QString::fromUtf8(payload.mid(2));
        if (!m_closeSent)
            close(quint16(m_closeCode == 1005 ? 1000 : m_closeCode));
        if (m_socket)
            m_socket->disconnectFromHost();
        return;
    case Text:
    case Binary:
        // Continuation frames carry opcode 0, so the first frame's kind is kept until the final
        // one. Control frames between fragments return above and leave the partial message alone.
        m_messageOpcode = opcode;
        m_message = std::move(payload);
        break;
    case Continuation: m_message.append(payload); break;
    default: return;
    }
    if (!final)
        return;
    // Taken out before the signal, so the next message starts empty and the bytes outlive a
    // handler that deletes the connection.
    const QByteArray message = std::exchange(m_message, {});
    if (m_messageOpcode == Text)
        emit textReceived(message);
    else
        emit binaryReceived(message);
}

void WebSocketConnection::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_closeGuard.stop();
    emit closed(m_closeCode, m_closeReason);
}

} // namespace tabivo::signalr
