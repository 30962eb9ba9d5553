#include "base64.h"

#include <array>
#include <cstdint>

namespace tabivo {
namespace {

// One table per position in a group of four characters, each holding the character's six bits
// already shifted into place, so a group decodes with four loads and three ORs. Characters
// outside the alphabet set a bit above the 24 data bits; it is checked once at the end.
constexpr std::uint32_t kInvalid = 0x01000000;

using Table = std::array<std::uint32_t, 256>;

constexpr int sextet(int c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

constexpr Table makeTable(int shift)
{
    Table table{};
    for (int c = 0; c < 256; ++c) {
        const int value = sextet(c);
        table[c] = value < 0 ? kInvalid : std::uint32_t(value) << shift;
    }
    return table;
}

constexpr Table kShift18 = makeTable(18);
constexpr Table kShift12 = makeTable(12);
constexpr Table kShift6 = makeTable(6);
constexpr Table kShift0 = makeTable(0);

inline std::uint32_t group(const unsigned char *in)
{
    return kShift18[in[0]] | kShift12[in[1]] | kShift6[in[2]] | kShift0[in[3]];
}

// Number of "=" at the end; padding is only allowed to complete the last group of four.
std::size_t paddingLength(std::string_view text)
{
    if (text.size() % 4 != 0)
        return 0;
    if (text.ends_with("=="))
        return 2;
    return text.ends_with('=') ? 1 : 0;
}

} // namespace

QByteArray ba64toBytes(std::string_view text)
{
    text.remove_suffix(paddingLength(text));
    const std::size_t tail = text.size() % 4;
    if (text.empty() || tail == 1)
        return {};
    const std::size_t groups = text.size() / 4;
    QByteArray bytes(qsizetype(groups * 3 + (tail ? tail - 1 : 0)), Qt::Uninitialized);
    auto *in = reinterpret_cast<const unsigned char *>(text.data());
    auto *out = reinterpret_cast<unsigned char *>(bytes.data());
    std::uint32_t seen = 0;
    for (std::size_t i = 0; i < groups; ++i, in += 4, out += 3) {
        const std::uint32_t bits = group(in);
        seen |= bits;
        out[0] = std::uint8_t(bits >> 16);
        out[1] = std::uint8_t(bits >> 8);
        out[2] = std::uint8_t(bits);
    }
    if (tail) {
        const unsigned char last[4] = {in[0], in[1], tail == 3 ? in[2] : (unsigned char)'A', 'A'};
        const std::uint32_t bits = group(last);
        seen |= bits;
        out[0] = std::uint8_t(bits >> 16);
        if (tail == 3)
            out[1] = std::uint8_t(bits >> 8);
    }
    return (seen & kInvalid) ? QByteArray() : bytes;
}

QByteArray ba64toBytes(const QString &text)
{
    if (text.isEmpty())
        return {};
    // Base64 is ASCII; any other character becomes a byte outside the alphabet and fails.
    return ba64toBytes(std::string_view(text.toLatin1()));
}

} // namespace tabivo
