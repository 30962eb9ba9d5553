/*
 * Builds and probes the hash table that `find` falls back on when a key is not at its expected
 * position. The constructor places keys by linear probing, and `lookup` must walk the same slots.
 */
#include "key_index.h"

#include <bit>

namespace tabivo::model {
namespace {

std::uint64_t hashKey(std::string_view key)
{
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (const char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash ^ (hash >> 29);
}

} // namespace

// Only views are stored, so the key texts must outlive the index.
KeyIndex::KeyIndex(std::vector<std::string_view> keys) : m_keys(std::move(keys))
{
    // A power of two lets `m_mask` replace a modulo: 14 keys give 57, rounded up to 64. The free
    // buckets are what ends a probe for an unknown key.
    const std::size_t buckets = std::bit_ceil(m_keys.size() * 4 + 1);
    m_buckets.assign(buckets, -1);
    m_mask = buckets - 1;
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (lookup(m_keys[i]) >= 0)
            continue; // a repeated key keeps its first position
        std::size_t slot = hashKey(m_keys[i]) & m_mask;
        while (m_buckets[slot] >= 0)
            slot = (slot + 1) & m_mask;
        m_buckets[slot] = std::int16_t(i);
    }
}

int KeyIndex::lookup(std::string_view key) const
{
    for (std::size_t slot = hashKey(key) & m_mask;; slot = (slot + 1) & m_mask) {
        const int index = m_buckets[slot];
        if (index < 0 || sameBytes(m_keys[index], key))
            return index;
    }
}

} // namespace tabivo::model
