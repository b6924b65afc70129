// One entry of a designer table that is looked up by key: the editor stores lists, not
// dictionaries, so a keyed table is entered as a list of these.
#pragma once

#include <utility>

namespace Serialize {

template <typename TKey, typename Tstruct>
class KeyAndValue {
  public:
    TKey Key{};
    Tstruct Value{};

    KeyAndValue() = default;
    KeyAndValue(const TKey& key, const Tstruct& value) : Key(key), Value(value) {}
    // An entry copied from a dictionary pair.
    explicit KeyAndValue(const std::pair<const TKey, Tstruct>& pair) : Key(pair.first), Value(pair.second) {}
    explicit KeyAndValue(const std::pair<TKey, Tstruct>& pair) : Key(pair.first), Value(pair.second) {}
};

}  // namespace Serialize
