// The stored server address ("host:port") and the number the local-network form of the server
// setting edits: the part between the last "." and the last ":" ("192.168.15.254:8090" -> 254).
#pragma once

#include <QString>

#include <optional>

namespace tabivo {

inline const QString kDefaultServerAddress = QStringLiteral("127.0.0.1:8090");
// Used when the stored address cannot be read at all.
inline const QString kFallbackServerAddress = QStringLiteral("192.168.15.254:8090");

struct ParsedServerAddress
{
    bool valid = false; // false: the text has no ":" after its last "."
    std::optional<qint64> lastPart; // empty when that part is not a whole number
};

ParsedServerAddress parseServerAddress(const QString &address);

} // namespace tabivo
