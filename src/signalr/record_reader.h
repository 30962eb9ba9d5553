// Splits transport payloads into records (JSON text ended by 0x1E). A record split across
// payloads is kept until its end arrives; several records in one payload come out one by one.
// Records point into the reader's buffer, which always has simdjson's padding readable after
// its end, so they can be parsed in place without a copy.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <optional>
#include <string_view>

namespace tabivo::signalr {

inline constexpr char recordSeparator = '\x1e';

class RecordReader
{
public:
    void append(QByteArray payload);
    // The next complete record without its separator; valid until the next call to next() or
    // append(). A fully read buffer is released, so a large payload is not held until the next.
    std::optional<std::string_view> next();
    // Bytes waiting for their separator.
    std::size_t pendingBytes() const { return std::size_t(m_buffer.size()) - m_position; }
    void clear();

private:
    void ensurePadding();

    QByteArray m_buffer;
    std::size_t m_position = 0; // start of the first unread byte
    std::size_t m_scanned = 0; // bytes from m_position already searched for a separator
};

} // namespace tabivo::signalr
