// How every designer table is read. A table is a class with
//   static constexpr const char* AssetPath;       its data asset ("Data/ShopInfoTbl")
//   static constexpr const char* UnreadableText;  what a missing or unreadable asset leaves the game with
//   void Read(TableJsonReader& r, const nlohmann::json& json);
//                                                 fills every field from the asset, reporting each bad
//                                                 value to r and taking the neutral one in its place
// and, when the neutral table is not the one a default constructor makes,
//   void ReadMissing();                           the values the game runs on without the asset.
// Components that hold their table load it into themselves at creation (LoadTable(*this)); tables
// that several objects share are loaded once into a shared copy (LoadSharedTable<T>()).
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/core/tables/TableJsonReader.h"

namespace tarn {

// Reads the table from parsed JSON; false when any value was bad (each has its log line).
template <typename T>
bool ReadTable(T& table, const nlohmann::json& json, const std::string& source) {
    TableJsonReader reader(source);
    table.Read(reader, json);
    return reader.Ok();
}

// The neutral table, for an asset that is missing or cannot be read.
template <typename T>
void ReadMissingTable(T& table) {
    if constexpr (requires { table.ReadMissing(); }) table.ReadMissing();
}

// Reads the table from its asset; false, with log lines, when the file or a value is bad. Without a
// readable file the table holds its neutral values.
template <typename T>
bool LoadTable(T& table, const std::string& resourcePath = T::AssetPath) {
    bool clean = false;
    auto json = TableJsonReader::LoadAsset(resourcePath, &clean);
    if (!json) {
        eng::Log::Error(resourcePath + ": " + T::UnreadableText);
        ReadMissingTable(table);
        return false;
    }
    return ReadTable(table, *json, resourcePath) && clean;
}

// A shared, read-only copy of the table from its asset. ok (when given) says whether it loaded clean.
template <typename T>
std::shared_ptr<const T> LoadSharedTable(const std::string& resourcePath, bool* ok) {
    auto table = std::make_shared<T>();
    const bool clean = LoadTable(*table, resourcePath);
    if (ok) *ok = clean;
    return table;
}
template <typename T>
std::shared_ptr<const T> LoadSharedTable(const std::string& resourcePath = T::AssetPath) {
    return LoadSharedTable<T>(resourcePath, nullptr);
}

// A shared, read-only copy of the table from parsed JSON.
template <typename T>
std::shared_ptr<const T> ReadSharedTable(const nlohmann::json& json, const std::string& source,
                                         bool* ok = nullptr) {
    auto table = std::make_shared<T>();
    const bool clean = ReadTable(*table, json, source);
    if (ok) *ok = clean;
    return table;
}

}  // namespace tarn
