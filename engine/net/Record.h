// One record of the backend store: a class name, typed keys, and the object id and times that the
// store gives it. A record remembers which keys were set since it came from the store, so saving
// a known record updates those keys alone and leaves the others as the store holds them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace eng::net {

// A point in time: milliseconds since 1970-01-01 00:00 UTC.
struct DateTime {
    int64_t ms = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The types a key can hold. The order is the store's type code: never reorder.
using Value = std::variant<std::string, int32_t, int64_t, double, float, bool, std::vector<int32_t>,
                           std::vector<int64_t>, std::vector<bool>, std::vector<double>,
                           std::vector<std::string>, DateTime>;

enum class ValueType : int {
    String,
    Int32,
    Int64,
    Double,
    Float,
    Bool,
    Int32Array,
    Int64Array,
    BoolArray,
    DoubleArray,
    StringArray,
    Date,
    Count
};
inline ValueType TypeOf(const Value& v) {
    return ValueType(v.index());
}
// A single number (int32, int64, double, float, bool as 0/1, a date as its milliseconds).
bool IsNumber(const Value& v);
// Compares two values of the kinds a query compares: two numbers by their exact values (an int64
// against a double as well), two texts as bytes. Answers -1, 0 or 1; nullopt when they cannot be
// compared (a text against a number, an array, a NaN).
std::optional<int> Compare(const Value& a, const Value& b);

class Record {
  public:
    Record() = default;
    explicit Record(std::string className) : m_ClassName(std::move(className)) {}

    const std::string& ClassName() const { return m_ClassName; }
    const std::string& ObjectId() const { return m_ObjectId; }
    // A record with an object id updates that record when saved; without one it creates a record.
    void SetObjectId(std::string id) { m_ObjectId = std::move(id); }
    // Given by the store at the first save and at every save; none before.
    std::optional<DateTime> CreateDate() const { return m_CreateDate; }
    std::optional<DateTime> UpdateDate() const { return m_UpdateDate; }

    void Set(const std::string& key, Value value);
    bool Has(const std::string& key) const { return m_Values.count(key) != 0; }
    const Value* Find(const std::string& key) const;
    void Remove(const std::string& key);
    const std::map<std::string, Value>& Values() const { return m_Values; }
    // The keys set since the record came from the store (all of them for a new record).
    const std::set<std::string>& ChangedKeys() const { return m_Changed; }

    // Typed reads: the value when the key holds that type, else nullopt. GetInteger also takes an
    // int32, an int64, or a double or float with no fraction that fits an int64.
    std::optional<std::string> GetString(const std::string& key) const;
    std::optional<int64_t> GetInteger(const std::string& key) const;
    std::optional<double> GetNumber(const std::string& key) const;
    std::optional<bool> GetBool(const std::string& key) const;
    template <typename T>
    const T* GetAs(const std::string& key) const {
        const Value* v = Find(key);
        return v ? std::get_if<T>(v) : nullptr;
    }

    // For the stores: the record as the store holds it, with its id and times, nothing changed.
    void SetStoreState(std::string objectId, DateTime created, DateTime updated);
    void ClearChanged() { m_Changed.clear(); }
    void SetValueUnchanged(const std::string& key, Value value) { m_Values[key] = std::move(value); }

  private:
    std::string m_ClassName;
    std::string m_ObjectId;
    std::optional<DateTime> m_CreateDate;
    std::optional<DateTime> m_UpdateDate;
    std::map<std::string, Value> m_Values;
    std::set<std::string> m_Changed;
};

}  // namespace eng::net
