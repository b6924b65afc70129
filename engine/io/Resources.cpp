/*
 * Turns resource paths into files under one asset root and shares what was loaded until the cache
 * is cleared. LoadText and LoadJson look in their own map first, then go through FindFile and
 * Storage::ReadFile; only a success is stored, so a failed load is tried again on the next call.
 * Typed loaders share a third map through Cached and Cache. SetRoot has to come first: with an
 * empty canonical root, FindFile refuses whatever it finds.
 */
#include "engine/io/Resources.h"

#include <exception>
#include <filesystem>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/io/JsonAsset.h"
#include "engine/io/Storage.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
struct State {
    std::string root;
    fs::path canonicalRoot;
    std::unordered_map<std::string, std::shared_ptr<const TextAsset>> texts;
    std::unordered_map<std::string, std::shared_ptr<const JsonAsset>> jsons;
    // The kind in the key keeps asset types apart, since a cast back from void is not checked.
    std::unordered_map<std::string, std::shared_ptr<const void>> typed;  // "kind:path"
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Resources::SetRoot(const std::string& root) {
    State& s = S();
    s.root = root;
    std::error_code ec;
    s.canonicalRoot = fs::weakly_canonical(fs::path(root), ec);
    // The keys do not name the root, so entries of the old one would answer for the new one.
    ClearCache();
}

const std::string& Resources::Root() {
    return S().root;
}

// Judges the text alone, without touching the disk: "a/../b" normalises to "b" and passes,
// "a/../../b" becomes "../b" and is refused. Links are left to FindFile.
bool Resources::IsSafePath(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    fs::path p(path);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p.lexically_normal()) {
        if (part == "..") return false;
    }
    return true;
}

std::optional<std::string> Resources::FindFile(const std::string& path,
                                               std::initializer_list<const char*> extensions) {
    try {
        State& s = S();
        if (!IsSafePath(path)) {
            Log::Error("Resource path refused: " + path);
            return std::nullopt;
        }
        for (const char* ext : extensions) {
            // The extension is appended, not replaced: "a.b" with ".txt" looks for "a.b.txt".
            fs::path candidate = fs::path(s.root) / (path + ext);
            std::error_code ec;
            if (!fs::is_regular_file(candidate, ec)) continue;
            // A link inside the asset folder must not lead out of it either.
            fs::path real = fs::weakly_canonical(candidate, ec);
            // With the root /game/assets, /game/assets/Text/a.txt gives "Text/a.txt", while
            // /game/other/a.txt gives "../other/a.txt" and is refused. An empty result means no
            // relative path exists. A refusal ends the search; later extensions are not tried.
            auto rel = real.lexically_relative(s.canonicalRoot);
            if (ec || rel.empty() || *rel.begin() == "..") {
                Log::Error("Resource path refused: " + path);
                return std::nullopt;
            }
            return candidate.string();
        }
        return std::nullopt;
    } catch (const std::exception& e) {
        Log::Error("Resource could not be looked up: " + path + " (" + e.what() + ")");
        return std::nullopt;
    }
}

std::shared_ptr<const TextAsset> Resources::LoadText(const std::string& path, bool logMissing) {
    // Only memory can run out here; an asset that cannot be held is one that cannot be read.
    try {
        State& s = S();
        if (auto it = s.texts.find(path); it != s.texts.end()) return it->second;
        // The bare path comes last, so "title.txt" is first looked for as "title.txt.txt".
        auto file = FindFile(path, {".txt", ".json", ".bytes", ""});
        if (!file) {
            if (logMissing) Log::Warning("Resource not found: " + path);
            return nullptr;
        }
        Storage::ReadResult read = Storage::ReadFile(*file);
        if (!read.ok()) {
            Log::Error("Resource could not be read: " + path + " (" + read.Reason() + ")");
            return nullptr;
        }
        auto asset =
            std::make_shared<TextAsset>(TextAsset{path, std::string(read.bytes.begin(), read.bytes.end())});
        s.texts[path] = asset;
        return asset;
    } catch (const std::exception& e) {
        Log::Error("Resource could not be read: " + path + " (" + e.what() + ")");
        return nullptr;
    }
}

std::shared_ptr<const JsonAsset> Resources::LoadJson(const std::string& path, bool logMissing) {
    try {
        State& s = S();
        if (auto it = s.jsons.find(path); it != s.jsons.end()) return it->second;
        auto file = FindFile(path, {".json"});
        if (!file) {
            if (logMissing) Log::Warning("Resource not found: " + path);
            return nullptr;
        }
        Storage::ReadResult read = Storage::ReadFile(*file);
        if (!read.ok()) {
            Log::Error("Resource could not be read: " + path + " (" + read.Reason() + ")");
            return nullptr;
        }
        // The false turns parse exceptions off; bad input comes back as a discarded value instead.
        nlohmann::json json = nlohmann::json::parse(read.bytes.begin(), read.bytes.end(), nullptr, false);
        if (json.is_discarded()) {
            Log::Error("Resource is not valid JSON: " + path);
            return nullptr;
        }
        auto asset = std::make_shared<JsonAsset>(JsonAsset{path, std::move(json)});
        s.jsons[path] = asset;
        return asset;
    } catch (const std::exception& e) {
        Log::Error("Resource could not be read: " + path + " (" + e.what() + ")");
        return nullptr;
    }
}

std::shared_ptr<const void> Resources::Cached(const std::string& kind, const std::string& path) {
    auto& typed = S().typed;
    auto it = typed.find(kind + ":" + path);
    // A null stored through Cache looks the same here as no entry.
    return it == typed.end() ? nullptr : it->second;
}

void Resources::Cache(const std::string& kind, const std::string& path, std::shared_ptr<const void> asset) {
    S().typed[kind + ":" + path] = std::move(asset);
}

// Failure brings neither a reason nor a log line, so reporting it falls to the caller.
std::optional<std::vector<uint8_t>> Resources::ReadBytes(const std::string& file) {
    return Storage::ReadAllBytes(file);
}

// Drops only the cache's own references: assets still held elsewhere stay valid, and the next load
// makes a separate copy.
void Resources::ClearCache() {
    S().texts.clear();
    S().jsons.clear();
    S().typed.clear();
}

}  // namespace eng
