#include "http_request.h"

namespace tabivo::signalr {

namespace {
constexpr qsizetype maxHead = 64 * 1024;
constexpr qsizetype maxBody = qsizetype(256) << 20;
} // namespace

std::optional<HttpRequest> HttpRequestReader::next()
{
    if (m_failed)
        return std::nullopt;
    const qsizetype headEnd = m_buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        m_failed = m_buffer.size() > maxHead;
        return std::nullopt;
    }
    const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
        m_failed = true;
        return std::nullopt;
    }
    HttpRequest request;
    request.method = requestLine[0];
    request.url = QUrl::fromEncoded(requestLine[1]);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    bool ok = true;
    const qsizetype length =
        request.headers.contains("content-length") ? request.headers.value("content-length").toLongLong(&ok) : 0;
    if (!ok || length < 0 || length > maxBody || request.headers.contains("transfer-encoding")) {
        m_failed = true; // chunked bodies are not something the hub clients send
        return std::nullopt;
    }
    if (m_buffer.size() < headEnd + 4 + length)
        return std::nullopt;
    request.body = m_buffer.mid(headEnd + 4, length);
    m_buffer.remove(0, headEnd + 4 + length);
    return request;
}

} // namespace tabivo::signalr
