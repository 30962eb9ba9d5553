/*
 * Builds a square PNG by hand: random pixel rows are compressed with zlib and wrapped, after a
 * header, in length-and-checksum chunks. The same size and seed give the same pixels.
 */
#include "noise_png.h"

#include <QtEndian>

#include <array>
#include <cmath>
#include <random>

namespace tabivo::posdemo {
namespace {

// The table-driven CRC-32 that PNG asks for. The register starts with all bits set and is inverted
// at the end, so empty input yields 0.
std::uint32_t crc32(const QByteArray &data)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ std::uint8_t(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray bigEndian(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char *kind, const QByteArray &data)
{
    // The checksum covers the kind and the data, while the length counts the data alone, so the
    // empty IEND chunk has length 0.
    const QByteArray body = QByteArray(kind) + data;
    return bigEndian(std::uint32_t(data.size())) + body + bigEndian(crc32(body));
}

} // namespace

QByteArray noisePng(int approximateBytes, std::uint32_t seed)
{
    // Three bytes per pixel: 102400 bytes gives sqrt(34133.3), cut to 184, and 184 × 553 = 101752
    // raw bytes. The lower bound of 1 keeps a request for 0 bytes from producing an image without
    // pixels.
    const int side = std::max(1, int(std::sqrt(approximateBytes / 3.0)));
    std::mt19937 random(seed);
    QByteArray raw;
    raw.reserve(side * (side * 3 + 1));
    for (int y = 0; y < side; ++y) {
        raw.append('\0'); // filter type: none
        for (int x = 0; x < side * 3; ++x)
            raw.append(char(random() & 0xFF));
    }
    QByteArray header = bigEndian(std::uint32_t(side)) + bigEndian(std::uint32_t(side));
    header.append("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, no interlace
    // qCompress puts a 4-byte length in front of the zlib stream; PNG wants the stream alone.
    const QByteArray compressed = qCompress(raw, 1).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", compressed)
        + chunk("IEND", QByteArray());
}

} // namespace tabivo::posdemo
