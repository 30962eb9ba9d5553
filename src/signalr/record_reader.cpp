#include "record_reader.h"

#include <simdjson.h>

#include <cstring>

namespace tabivo::signalr {

void RecordReader::append(QByteArray payload)
{
    if (payload.isEmpty())
        return;
    if (pendingBytes() == 0) {
        // The common case: adopt the payload instead of copying it.
        m_buffer = std::move(payload);
        m_position = 0;
        m_scanned = 0;
    } else {
        if (m_position > 0) {
            m_buffer.remove(0, qsizetype(m_position));
            m_position = 0;
        }
        m_buffer.append(payload);
    }
    ensurePadding();
}

void RecordReader::ensurePadding()
{
    // Parsing a record may read up to the padding past the buffer's end, so that much must be
    // allocated. A payload that came with room to spare is adopted without a copy; otherwise
    // reserve(n) guarantees n bytes from data() inside the allocation.
    const auto padding = qsizetype(simdjson::SIMDJSON_PADDING);
    if (m_buffer.data_ptr().freeSpaceAtEnd() >= padding)
        return;
    m_buffer.reserve(m_buffer.size() + padding);
}

std::optional<std::string_view> RecordReader::next()
{
    const char *begin = m_buffer.constData() + m_position;
    const std::size_t available = pendingBytes();
    if (available == 0) {
        clear();
        return std::nullopt;
    }
    const void *found = std::memchr(begin + m_scanned, recordSeparator, available - m_scanned);
    if (!found) {
        m_scanned = available;
        return std::nullopt;
    }
    const std::size_t length = std::size_t(static_cast<const char *>(found) - begin);
    m_position += length + 1;
    m_scanned = 0;
    return std::string_view(begin, length);
}

void RecordReader::clear()
{
    m_buffer.clear();
    m_position = 0;
    m_scanned = 0;
}

} // namespace tabivo::signalr
