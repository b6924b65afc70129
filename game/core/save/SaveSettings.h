// The settings of the save store, read at start-up from the asset "Data/SaveSettings.json":
// the save key (32 characters whose UTF-8 bytes are the AES-256 key). The key never reaches a log.
#pragma once

#include <string>
#include <string_view>

namespace tarn {

class SaveSettings {
  public:
    static constexpr std::string_view AssetPath = "Data/SaveSettings.json";
    static constexpr size_t KeyLength = 32;

    // Reads the settings below the asset folder; false, with an error line, when the file is
    // missing or holds no usable key (the key is then empty).
    static bool Load(const std::string& assetRoot);
    // The save key; read from the built-in asset folder on first use when Load has not run.
    static const std::string& EncryptKey();
    static bool HasKey() { return EncryptKey().size() == KeyLength; }
};

}  // namespace tarn
