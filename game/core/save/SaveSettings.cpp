/*
 * Reads the save key from its asset into one static state shared by all callers. EncryptKey()
 * loads it on demand, and Load() clears the old key first, so a failed reading leaves it empty.
 */
#include "game/core/save/SaveSettings.h"

#include "engine/core/Log.h"
#include "engine/io/JsonAsset.h"
#include "engine/io/Resources.h"

namespace tarn {

namespace {
struct State {
    bool loaded = false;
    std::string root;  // the asset root of the last reading
    std::string key;
};
State& Settings() {
    static State state;
    return state;
}
}  // namespace

bool SaveSettings::Load() {
    State& s = Settings();
    s.loaded = true;
    s.root = eng::Resources::Root();
    s.key.clear();
    const std::string path(AssetPath);
    auto asset = eng::Resources::LoadJson(path);
    if (!asset) {
        eng::Log::Error("save settings: " + path + " cannot be read; the save files cannot be opened");
        return false;
    }
    const auto& json = asset->json;
    auto it = json.is_object() ? json.find("EncryptKey") : json.end();
    // The value itself is never echoed, only what is wrong with it.
    if (it == json.end() || !it->is_string() || it->get_ref<const std::string&>().size() != KeyLength) {
        eng::Log::Error("save settings: " + path + " has no EncryptKey text of 32 bytes");
        return false;
    }
    s.key = it->get<std::string>();
    return true;
}

const std::string& SaveSettings::EncryptKey() {
    State& s = Settings();
    // After a failure the asset is tried again only under a different root; otherwise each call
    // would repeat the reading and its error line.
    if (!s.loaded || (s.key.empty() && s.root != eng::Resources::Root())) Load();
    return s.key;
}

}  // namespace tarn
