// A dictionary that keeps its entries in the order they were added. The key-value tables answer
// lookups by position in that order, so a hash map's order would not do.
#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace Serialize {

template <typename TKey, typename TValue>
class OrderedDictionary {
  public:
    using Entry = std::pair<TKey, TValue>;

    // False (and no change) when the key is already present.
    bool Add(const TKey& key, const TValue& value) {
        if (m_Index.count(key)) return false;
        m_Index.emplace(key, m_Entries.size());
        m_Entries.emplace_back(key, value);
        return true;
    }
    bool ContainsKey(const TKey& key) const { return m_Index.count(key) != 0; }
    // The value under the key, or null.
    const TValue* Find(const TKey& key) const {
        auto it = m_Index.find(key);
        return it == m_Index.end() ? nullptr : &m_Entries[it->second].second;
    }
    size_t Count() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }
    // Entry i in insertion order; i must be below Count().
    const Entry& At(size_t i) const { return m_Entries[i]; }

    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

  private:
    std::vector<Entry> m_Entries;
    std::map<TKey, size_t> m_Index;
};

}  // namespace Serialize
