// Finds a record key's position in its field table. Servers send keys in table order, so the
// position after the previous key is tried first; anything else goes through a small hash table.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace tabivo::model {

class KeyIndex
{
public:
    explicit KeyIndex(std::vector<std::string_view> keys);

    // Position of `key`, or -1 when the table has no such key. `expected` is the likely position.
    int find(std::string_view key, int expected) const
    {
        if (expected < int(m_keys.size()) && sameBytes(m_keys[expected], key))
            return expected;
        return lookup(key);
    }
    int size() const { return int(m_keys.size()); }
    std::string_view key(int index) const { return m_keys[index]; }

    // Equality of short texts with word-sized loads; inline, where a memcmp call would cost more
    // than the comparison itself.
    static bool sameBytes(std::string_view a, std::string_view b)
    {
        if (a.size() != b.size())
            return false;
        std::size_t i = 0;
        for (; i + 8 <= a.size(); i += 8) {
            std::uint64_t x, y;
            std::memcpy(&x, a.data() + i, 8);
            std::memcpy(&y, b.data() + i, 8);
            if (x != y)
                return false;
        }
        for (; i < a.size(); ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }

private:
    int lookup(std::string_view key) const;

    std::vector<std::string_view> m_keys;
    std::vector<std::int16_t> m_buckets; // open addressing; -1 marks a free bucket
    std::size_t m_mask = 0;
};

} // namespace tabivo::model
