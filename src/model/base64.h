// Decoding of the Base64 pictures (standard alphabet, RFC 4648) that menu and table records carry.
#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

namespace tabivo {

// The bytes that `text` encodes, or empty bytes for a null, empty or undecodable text. Padding
// may be left out; characters outside the alphabet (whitespace included), misplaced padding and a
// length that cannot end a Base64 text are errors.
QByteArray ba64toBytes(std::string_view text);
QByteArray ba64toBytes(const QString &text);

} // namespace tabivo
