// Finds a record key's position in its field table. Servers send keys in table order, so the
// position after the previous key is tried first; anything else goes through a small hash table.
#pragma once

#include <cstdint>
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
        if (expected < int(m_keys.size()) && m_keys[expected] == key)
            return expected;
        return lookup(key);
    }
    int size() const { return int(m_keys.size()); }
    std::string_view key(int index) const { return m_keys[index]; }

private:
    int lookup(std::string_view key) const;

    std::vector<std::string_view> m_keys;
    std::vector<std::int16_t> m_buckets; // open addressing; -1 marks a free bucket
    std::size_t m_mask = 0;
};

} // namespace tabivo::model
