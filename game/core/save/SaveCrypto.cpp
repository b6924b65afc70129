/*
 * Encrypts and decrypts whole buffers in one go and draws random texts. Both cipher directions
 * share RunCipher, which reports any failure as false. SecureRandomText fetches random bytes 64 at
 * a time and passes them through PickUniform, skipping refused ones until the text is long enough.
 */
#include "game/core/save/SaveCrypto.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace tarn {

namespace {
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool RunCipher(bool encrypt, const std::vector<uint8_t>& in, std::string_view key, std::string_view iv,
               std::vector<uint8_t>& out) {
    if (key.size() != SaveCrypto::KeyBytes || iv.size() != SaveCrypto::BlockBytes) return false;
    // OpenSSL takes the length as an int, so the input plus one block must fit in one.
    if (in.size() > size_t(INT32_MAX) - SaveCrypto::BlockBytes) return false;
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return false;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1) return false;
    // Leaves room for a full block of padding: 32 plain bytes become 48. The resize below cuts the
    // buffer to what was written.
    out.assign(in.size() + SaveCrypto::BlockBytes, 0);
    int written = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), int(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
        // Decryption may have produced blocks before the padding check failed; they are dropped so
        // the caller gets no partial text.
        out.clear();
        return false;
    }
    out.resize(size_t(written + tail));
    return true;
}
}  // namespace

bool SaveCrypto::EncryptAes256Cbc(const std::vector<uint8_t>& plain, std::string_view key,
                                  std::string_view iv, std::vector<uint8_t>& cipher) {
    return RunCipher(true, plain, key, iv, cipher);
}

bool SaveCrypto::DecryptAes256Cbc(const std::vector<uint8_t>& cipher, std::string_view key,
                                  std::string_view iv, std::vector<uint8_t>& plain) {
    // Padding adds at least one byte, so even an empty plain text has a cipher of one block.
    if (cipher.empty() || cipher.size() % BlockBytes != 0) return false;
    return RunCipher(false, cipher, key, iv, plain);
}

bool SaveCrypto::PickUniform(uint8_t byte, size_t size, size_t& index) {
    if (size == 0 || size > 256) return false;
    // With 62 characters the limit is 248: bytes 248 to 255 would give indices 0 to 7 one extra
    // chance each.
    const size_t limit = 256 - 256 % size;
    if (byte >= limit) return false;
    index = byte % size;
    return true;
}

std::string SaveCrypto::SecureRandomText(int count, std::string_view alphabet) {
    std::string text;
    if (count <= 0 || alphabet.empty()) return text;
    text.reserve(size_t(count));
    uint8_t buffer[64];
    while (text.size() < size_t(count)) {
        if (RAND_bytes(buffer, sizeof buffer) != 1) {
            // The system generator is out of order; a text from the game's generator is better
            // than none, and the failure is on record.
            eng::Log::Error("secure random generator failed; drawing from the game generator instead");
            // Characters already drawn stay; only the rest of the text comes from the game's
            // generator.
            while (text.size() < size_t(count)) {
                text += alphabet[size_t(eng::Random::Range(0, int(alphabet.size())))];
            }
            break;
        }
        for (uint8_t b : buffer) {
            size_t index = 0;
            if (PickUniform(b, alphabet.size(), index)) text += alphabet[index];
            if (text.size() == size_t(count)) break;
        }
    }
    return text;
}

}  // namespace tarn
