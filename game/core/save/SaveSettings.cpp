#include "game/core/save/SaveSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Storage.h"

namespace tarn {

namespace {
struct State {
    bool loaded = false;
    std::string key;
};
State& Settings() {
    static State state;
    return state;
}
}  // namespace

bool SaveSettings::Load(const std::string& assetRoot) {
    State& s = Settings();
    s.loaded = true;
    s.key.clear();
    const std::string path = assetRoot + "/" + std::string(AssetPath);
    auto text = eng::Storage::ReadAllText(path);
    if (!text) {
        eng::Log::Error("save settings: cannot read " + path + "; the save files cannot be opened");
        return false;
    }
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        eng::Log::Error("save settings: " + path + " is not a JSON object");
        return false;
    }
    auto it = json.find("EncryptKey");
    // The value itself is never echoed, only what is wrong with it.
    if (it == json.end() || !it->is_string() || it->get_ref<const std::string&>().size() != KeyLength) {
        eng::Log::Error("save settings: " + path + " has no EncryptKey text of 32 bytes");
        return false;
    }
    s.key = it->get<std::string>();
    return true;
}

const std::string& SaveSettings::EncryptKey() {
    if (!Settings().loaded) Load(TARN_DEFAULT_ASSET_DIR);
    return Settings().key;
}

}  // namespace tarn
