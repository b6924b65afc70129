// Reads designer tables from their JSON assets. Every value is checked as it comes in: a missing
// member, a value of the wrong type or out of range, or an array of the wrong length is written to
// the error log with the file and the place in it, and the neutral value (0, false, an empty text,
// a zero vector) is taken instead, so one bad value never loses the rest of the table.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The key-value list reader below is a template over parsed JSON, so it needs the whole type.
#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace tarn {

class TableJsonReader {
  public:
    // Reads a data asset by its resource path. Missing, unreadable and malformed files are nullopt
    // with an error line. A member name that appears twice in one object is an error line too (the
    // first one is kept) and clears `clean`; a JSON reader would otherwise keep the last silently.
    static std::optional<nlohmann::json> LoadAsset(const std::string& resourcePath, bool* clean = nullptr);

    // source names the file in log lines ("Data/ItemInfoTbl").
    explicit TableJsonReader(std::string source) : m_Source(std::move(source)) {}

    const std::string& Source() const { return m_Source; }
    int ErrorCount() const { return m_Errors; }
    bool Ok() const { return m_Errors == 0; }

    // Writes "<source>: <where>: <what>" to the error log and counts it.
    void Error(const std::string& where, const std::string& what);

    // The member `key` of the object at `where`, or null (with an error line) when `obj` is not an
    // object or has no such member.
    const nlohmann::json* Member(const nlohmann::json& obj, const std::string& where, std::string_view key);
    // Names every member of `obj` that is not in `known`: a misspelt name would otherwise leave its
    // field at the neutral value without a word.
    void RejectUnknown(const nlohmann::json& obj, const std::string& where,
                       std::initializer_list<std::string_view> known);

    // Values: a member of an object, checked for type and (where given) range.
    int Int(const nlohmann::json& obj, const std::string& where, std::string_view key, int min = INT32_MIN,
            int max = INT32_MAX);
    int64_t Long(const nlohmann::json& obj, const std::string& where, std::string_view key,
                 int64_t min = INT64_MIN, int64_t max = INT64_MAX);
    float Float(const nlohmann::json& obj, const std::string& where, std::string_view key,
                float min = -3.4e38f, float max = 3.4e38f);
    bool Bool(const nlohmann::json& obj, const std::string& where, std::string_view key);
    // A text member; null and a missing member both read as "" with an error line.
    std::string Text(const nlohmann::json& obj, const std::string& where, std::string_view key);
    // A vector written as [x, y, z].
    eng::Vector3 Vector(const nlohmann::json& obj, const std::string& where, std::string_view key);

    // An array member. With expected >= 0 a different length is an error; the result then still
    // holds exactly `expected` entries (missing ones neutral, extra ones dropped), so an index the
    // game keeps within its counts always lands.
    std::vector<int> IntArray(const nlohmann::json& obj, const std::string& where, std::string_view key,
                              int expected = -1, int min = INT32_MIN, int max = INT32_MAX);
    std::vector<float> FloatArray(const nlohmann::json& obj, const std::string& where, std::string_view key,
                                  int expected = -1, float min = -3.4e38f, float max = 3.4e38f);
    std::vector<bool> BoolArray(const nlohmann::json& obj, const std::string& where, std::string_view key,
                                int expected = -1);
    // The array itself, for arrays of records; null with an error line when absent or not an array.
    // With expected >= 0 a different length is an error line (the caller decides what to keep).
    const nlohmann::json* Array(const nlohmann::json& obj, const std::string& where, std::string_view key,
                                int expected = -1);

    // Elements (for the loops over arrays of records and of numbers).
    int IntValue(const nlohmann::json& value, const std::string& where, int min = INT32_MIN,
                 int max = INT32_MAX);
    float FloatValue(const nlohmann::json& value, const std::string& where, float min = -3.4e38f,
                     float max = 3.4e38f);
    bool BoolValue(const nlohmann::json& value, const std::string& where);
    eng::Vector3 VectorValue(const nlohmann::json& value, const std::string& where);
    // [x, y]
    eng::Vector2 Vector2Value(const nlohmann::json& value, const std::string& where);
    // [r, g, b, a], each in 0..1; a bad one is an error line and clear black.
    eng::Color ColorValue(const nlohmann::json& value, const std::string& where);

    // A key-value table's entry list, {"list": [{"Key": text, "Value": {...}}, ...]}, into
    // table.GetList(); readValue(reader, json, where) reads one entry's value. A missing or null key
    // is kept as an empty key, so the table's own build reports it (the one place that decides what
    // a bad key means); every other fault is reported here.
    template <typename Table, typename ReadValue>
    void KeyValueList(const nlohmann::json& obj, const std::string& where, Table& table, ReadValue readValue);

    static std::string Join(const std::string& where, std::string_view key);
    static std::string Join(const std::string& where, size_t index);

  private:
    std::string m_Source;
    int m_Errors = 0;
};

template <typename Table, typename ReadValue>
void TableJsonReader::KeyValueList(const nlohmann::json& obj, const std::string& where, Table& table,
                                   ReadValue readValue) {
    RejectUnknown(obj, where, {"list"});
    const nlohmann::json* list = Array(obj, where, "list");
    if (!list) return;
    const std::string at = Join(where, "list");
    auto& entries = table.GetList();
    entries.clear();
    entries.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& e = (*list)[i];
        const std::string here = Join(at, i);
        auto& entry = entries.emplace_back();
        if (!e.is_object()) {
            Error(here, "expected an object {\"Key\": ..., \"Value\": ...}");
            continue;
        }
        RejectUnknown(e, here, {"Key", "Value"});
        auto key = e.find("Key");
        if (key != e.end() && !key->is_null()) {
            if (key->is_string()) {
                entry.Key = key->get<std::string>();
            } else {
                Error(Join(here, "Key"), "expected a text");
            }
        }
        if (const nlohmann::json* value = Member(e, here, "Value"))
            entry.Value = readValue(*this, *value, Join(here, "Value"));
    }
}

}  // namespace tarn
