// Reads a key-value table's entry list from JSON: {"list": [{"Key": text, "Value": {...}}, ...]}.
// A missing or null key is kept as an empty key, so the table's own build reports it (the one place
// that decides what a bad key means); every other fault is reported here.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "game/core/tables/TableJsonReader.h"

namespace tarn {

// readValue(reader, json, where) → the entry's value.
template <typename Table, typename ReadValue>
void ReadKeyValueList(TableJsonReader& reader, const nlohmann::json& obj, const std::string& where,
                      Table& table, ReadValue readValue) {
    reader.RejectUnknown(obj, where, {"list"});
    const nlohmann::json* list = reader.Array(obj, where, "list");
    if (!list) return;
    const std::string at = TableJsonReader::Join(where, "list");
    auto& entries = table.GetList();
    entries.clear();
    entries.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& e = (*list)[i];
        const std::string here = TableJsonReader::Join(at, i);
        auto& entry = entries.emplace_back();
        if (!e.is_object()) {
            reader.Error(here, "expected an object {\"Key\": ..., \"Value\": ...}");
            continue;
        }
        reader.RejectUnknown(e, here, {"Key", "Value"});
        auto key = e.find("Key");
        if (key != e.end() && !key->is_null()) {
            if (key->is_string()) {
                entry.Key = key->get<std::string>();
            } else {
                reader.Error(TableJsonReader::Join(here, "Key"), "expected a text");
            }
        }
        if (const nlohmann::json* value = reader.Member(e, here, "Value")) {
            entry.Value = readValue(reader, *value, TableJsonReader::Join(here, "Value"));
        }
    }
}

// The four fields of an item's record, none of them negative.
template <typename Info>
Info ReadItemInfoValue(TableJsonReader& reader, const nlohmann::json& v, const std::string& where) {
    Info info;
    reader.RejectUnknown(v, where, {"price", "purchaseNum", "time", "coefficient"});
    info.price = reader.Int(v, where, "price", 0);
    info.purchaseNum = reader.Int(v, where, "purchaseNum", 0);
    info.time = reader.Float(v, where, "time", 0.0f);
    info.coefficient = reader.Float(v, where, "coefficient", 0.0f);
    return info;
}

}  // namespace tarn
