// Assets by path under the asset root, without extension: Resources::LoadText("Text/jp/title")
// finds assets/Text/jp/title.txt. A missing asset is null with a log line; a path that would leave
// the root is refused. Typed assets load through Load<T>, whose specialisation each asset type's
// loader defines: Load<Texture>("Texture/Sky/Sky00"), Load<ModelAsset>("boat/Boat00").
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

struct TextAsset {
    std::string path;  // the resource path it was loaded by
    std::string text;
};

// Defined in JsonAsset.h, so only the files that read a document pay for the full JSON header.
struct JsonAsset;

class Resources {
  public:
    static void SetRoot(const std::string& root);
    static const std::string& Root();

    // The file of a resource path with one of the extensions (tried in order; "" means the path
    // as given), or nullopt. Paths that are absolute or climb out of the root are refused.
    static std::optional<std::string> FindFile(const std::string& path,
                                               std::initializer_list<const char*> extensions);
    static bool IsSafePath(const std::string& path);

    // Text assets: .txt, .json, .bytes, or no extension.
    static std::shared_ptr<const TextAsset> LoadText(const std::string& path, bool logMissing = true);
    // JSON data assets (.json); a file that does not parse is null with a log line giving where.
    static std::shared_ptr<const JsonAsset> LoadJson(const std::string& path, bool logMissing = true);

    // A typed asset by path, shared by every caller until ClearCache; null with one log line naming
    // the path when it is missing or cannot be read.
    template <class T>
    static std::shared_ptr<const T> Load(const std::string& path, bool logMissing = true);

    // The cache the typed loaders share, by kind of asset and path.
    static std::shared_ptr<const void> Cached(const std::string& kind, const std::string& path);
    static void Cache(const std::string& kind, const std::string& path, std::shared_ptr<const void> asset);
    // The bytes of a file found by FindFile.
    static std::optional<std::vector<uint8_t>> ReadBytes(const std::string& file);

    static void ClearCache();
};

}  // namespace eng
