// AES-256-CBC with PKCS#7 padding (OpenSSL EVP) and secure random texts (OpenSSL RAND_bytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

class SaveCrypto {
  public:
    static constexpr size_t KeyBytes = 32;
    static constexpr size_t BlockBytes = 16;

    // The cipher is 16 × (floor(n / 16) + 1) bytes for n plain bytes.
    static bool EncryptAes256Cbc(const std::vector<uint8_t>& plain, std::string_view key, std::string_view iv,
                                 std::vector<uint8_t>& cipher);
    // False for a key or IV of the wrong size, a cipher that is not whole blocks, or bad padding
    // (which is what a wrong key gives nearly always).
    static bool DecryptAes256Cbc(const std::vector<uint8_t>& cipher, std::string_view key,
                                 std::string_view iv, std::vector<uint8_t>& plain);

    // `count` characters of the alphabet, each equally likely, from the secure generator.
    static std::string SecureRandomText(int count, std::string_view alphabet);
    // One step of that draw: maps a random byte onto an alphabet of `size` characters, refusing the
    // top bytes that would favour the first characters (256 mod size of them).
    static bool PickUniform(uint8_t byte, size_t size, size_t& index);
};

}  // namespace tarn
