// A keyed designer table: the entries as the designer entered them (`list`) and, from the first
// GetTable on, a dictionary built from them in the same order. Lookups by position (GetValue) follow
// that order.
//
// A duplicate or missing key is a data error. GetTable then answers null with the reason instead of
// throwing through the scene's creation; the table stays unbuilt, so a later GetTable tries again.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Format.h"
#include "game/core/tables/KeyAndValue.h"
#include "game/core/tables/OrderedDictionary.h"

namespace Serialize {

template <typename TKey, typename Tstruct, typename Type>
class TableBase {
  public:
    using Dictionary = OrderedDictionary<TKey, Tstruct>;
    static_assert(std::is_base_of_v<KeyAndValue<TKey, Tstruct>, Type>, "entries are key-value pairs");

    // The dictionary, built on the first call and kept: later calls return the same dictionary even
    // when the list has changed since. Null when the list holds a bad key; `error` then says which.
    const Dictionary* GetTable(std::string* error = nullptr) {
        if (!table) {
            std::optional<Dictionary> built = ConvertListToDictionary(list, error);
            if (!built) return nullptr;
            table = std::move(built);
        }
        return &*table;
    }
    bool IsBuilt() const { return table.has_value(); }
    // Entries of the built dictionary; 0 before the first GetTable.
    int Count() const { return table ? int(table->Count()) : 0; }

    // The entry list itself, not a copy.
    std::vector<Type>& GetList() { return list; }
    const std::vector<Type>& GetList() const { return list; }

    // The value at `index` in insertion order. It does not build the dictionary: before the first
    // GetTable, and for an index outside the entries, it is the value type's zero value.
    Tstruct GetValue(int index) const {
        if (!table || index < 0 || size_t(index) >= table->Count()) return Tstruct{};
        return table->At(size_t(index)).second;
    }

    // A new dictionary holding each entry's value under its key, in list order; nullopt at the
    // first entry whose key is absent or already present.
    static std::optional<Dictionary> ConvertListToDictionary(const std::vector<Type>& entries,
                                                             std::string* error = nullptr) {
        Dictionary out;
        for (size_t i = 0; i < entries.size(); ++i) {
            const Type& e = entries[i];
            if (KeyIsAbsent(e.Key)) {
                if (error) *error = eng::Format("entry {0} has no key", i);
                return std::nullopt;
            }
            if (!out.Add(e.Key, e.Value)) {
                if (error) *error = eng::Format("entry {0} repeats the key \"{1}\"", i, e.Key);
                return std::nullopt;
            }
        }
        return out;
    }

    // A text key is absent when it is empty (the file had none, or null).
    static bool KeyIsAbsent(const TKey& key) {
        if constexpr (std::is_same_v<TKey, std::string>) {
            return key.empty();
        } else {
            return false;
        }
    }

  protected:
    std::vector<Type> list;
    std::optional<Dictionary> table;
};

}  // namespace Serialize
