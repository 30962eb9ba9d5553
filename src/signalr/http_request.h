// HTTP/1.1 requests as the hub server reads them off a socket: request line, headers and a
// Content-Length body. Enough for negotiate, upgrades, event streams, polls, sends and deletes.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QUrl>

#include <optional>

namespace tabivo::signalr {

struct HttpRequest
{
    QByteArray method;
    QUrl url; // path and query
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    QByteArray header(const QByteArray &name) const { return headers.value(name); }
};

class HttpRequestReader
{
public:
    void append(const QByteArray &bytes) { m_buffer += bytes; }
    // The next complete request, or nothing until more bytes arrive (or after failed()).
    std::optional<HttpRequest> next();
    bool failed() const { return m_failed; }
    // Bytes read past the last request (the start of WebSocket frames after an upgrade).
    QByteArray takeRest() { return std::exchange(m_buffer, {}); }

private:
    QByteArray m_buffer;
    bool m_failed = false;
};

} // namespace tabivo::signalr
