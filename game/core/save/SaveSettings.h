// The settings of the save store, read from the asset "Data/SaveSettings" under the engine's asset
// root: the save key (32 characters whose UTF-8 bytes are the AES-256 key). The key never reaches a
// log.
#pragma once

#include <string>
#include <string_view>

namespace tarn {

class SaveSettings {
  public:
    static constexpr std::string_view AssetPath = "Data/SaveSettings";
    static constexpr size_t KeyLength = 32;

    // Reads the settings through the engine's resources; false, with an error line, when the asset
    // is missing or holds no usable key (the key is then empty).
    static bool Load();
    // The save key; read on first use, and read again after a failed reading once the asset root
    // has changed.
    static const std::string& EncryptKey();
    static bool HasKey() { return EncryptKey().size() == KeyLength; }
};

}  // namespace tarn
