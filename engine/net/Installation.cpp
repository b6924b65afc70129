/*
 * Gives an installation a token of 32 lowercase hex digits that stays the same from run to run. A
 * well-formed token in the folder's file is returned as it is; otherwise a new one is made,
 * written to a temporary file and renamed into place. A failed write is logged, and the caller
 * still gets the token.
 */
#include "engine/net/Installation.h"

#include <openssl/rand.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace eng::net {

namespace {
constexpr size_t kHexLength = 32;
bool IsToken(const std::string& s) {
    if (s.size() != kHexLength) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
}  // namespace

std::string LoadOrCreateInstallationId(const std::string& folder) {
    const std::filesystem::path file = std::filesystem::path(folder) / "installation";
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file);
        std::array<char, 2 * kHexLength> line{};  // room to see a line that is too long
        // At most 63 characters are read, enough for a longer line to fail the length test instead
        // of passing as its first 32.
        in.getline(line.data(), std::streamsize(line.size()));
        const std::string token(line.data());
        if (IsToken(token)) return token;
        Log::Error(Format("{0} is damaged; this installation gets a new token", file.string()));
    }
    std::array<unsigned char, kHexLength / 2> bytes{};
    RAND_bytes(bytes.data(), int(bytes.size()));
    static const char kDigits[] = "0123456789abcdef";
    std::array<char, kHexLength> hex{};
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The high half of the byte comes first: 0xa7 gives 'a', then '7'.
        hex[2 * i] = kDigits[bytes[i] >> 4];
        hex[2 * i + 1] = kDigits[bytes[i] & 15];
    }
    // hex has no closing null, so the length must be passed.
    const std::string token(hex.data(), hex.size());
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path tmp = file.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << token << "\n";
        out.flush();
        if (!out) {
            Log::Error(
                Format("{0} cannot be written; the installation token lasts for this run", file.string()));
            return token;
        }
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec)
        Log::Error(
            Format("{0} cannot be written ({1}); the token lasts for this run", file.string(), ec.message()));
    return token;
}

}  // namespace eng::net
