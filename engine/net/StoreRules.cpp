/*
 * Decides whether a client may save, delete or read a record, and prepares takeover passwords for
 * storage and comparison. The access checks work only on what they are given: nullopt lets the
 * call go on, an Error carries the reason for refusing it. Passwords go through Digest both when
 * hashed and when checked, so the two sides agree only while its input format stays the same. The
 * guard is the one part with state, an in-memory count per id: Check belongs before the password
 * comparison, Failed or Succeeded after it.
 */
#include "engine/net/StoreRules.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>

#include "engine/core/Format.h"

namespace eng::net::rules {

namespace {
std::string Hex(const unsigned char* bytes, size_t n) {
    static const char kDigits[] = "0123456789abcdef";
    std::string s;
    s.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        // High half first, so the byte 0xAF becomes "af".
        s.push_back(kDigits[bytes[i] >> 4]);
        s.push_back(kDigits[bytes[i] & 15]);
    }
    return s;
}
// SHA-256 over salt, colon and password, given as 64 hex characters. Changing the separator or the
// order would make every hash already stored fail its check.
std::string Digest(const std::string& salt, const std::string& password) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> md{};
    unsigned int len = 0;
    const std::string text = salt + ":" + password;
    EVP_Digest(text.data(), text.size(), md.data(), &len, EVP_sha256(), nullptr);
    return Hex(md.data(), len);
}
Error Refuse(std::string message) {
    return Error{Error::Code::Forbidden, std::move(message)};
}
}  // namespace

std::string NewObjectId() {
    static const char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string id;
    // One round of 32 bytes usually fills the id; another is drawn only if too many were dropped.
    // A byte of 200 gives 200 % 62 = 14, the letter E.
    while (id.size() < 16) {
        std::array<unsigned char, 32> bytes{};
        RAND_bytes(bytes.data(), int(bytes.size()));
        // 248 = 4 × 62: bytes above it are dropped so every character is equally likely.
        for (unsigned char b : bytes)
            if (b < 248 && id.size() < 16) id.push_back(kAlphabet[b % 62]);
    }
    return id;
}

std::string HashPassword(const std::string& password) {
    std::array<unsigned char, 16> salt{};
    RAND_bytes(salt.data(), int(salt.size()));
    const std::string saltHex = Hex(salt.data(), salt.size());
    // The salt is digested as its hex text, not as raw bytes, because CheckPassword has only that
    // text to work from.
    return "sha256$" + saltHex + "$" + Digest(saltHex, password);
}

bool CheckPassword(const std::string& stored, const std::string& password) {
    const size_t a = stored.find('$');
    // A missing first separator carries npos over into b, so the one test below catches both a
    // missing first and a missing second "$".
    const size_t b = a == std::string::npos ? a : stored.find('$', a + 1);
    if (b == std::string::npos || stored.compare(0, a, "sha256") != 0) return false;
    const std::string salt = stored.substr(a + 1, b - a - 1);
    const std::string want = stored.substr(b + 1);
    const std::string got = Digest(salt, password);
    // CRYPTO_memcmp takes the same time wherever the bytes differ. It reads the same length from
    // both sides, so the sizes must be compared first.
    return got.size() == want.size() && CRYPTO_memcmp(got.data(), want.data(), got.size()) == 0;
}

// Must run once per password: a second pass would hash the hash, and the right password would no
// longer match.
void HashTakeoverPassword(const Schema& schema, const ClassRule& rule, Record& record) {
    if (rule.access != ClassAccess::Takeover) return;
    if (const std::string* password = record.GetAs<std::string>(schema.takeoverPasswordKey))
        record.Set(schema.takeoverPasswordKey, HashPassword(*password));
}

void StripSecrets(const Schema& schema, const ClassRule& rule, Record& record) {
    if (rule.access == ClassAccess::Takeover) record.Remove(schema.takeoverPasswordKey);
}

std::optional<Error> CheckSave(const Schema& schema, const ClassRule& rule, const std::string* existingOwner,
                               const std::string& installation, const Record& record) {
    switch (rule.access) {
        case ClassAccess::Owned:
            // A record without an owner may be saved by any installation if its shared key is
            // present and holds an empty string; an absent key does not qualify.
            if (existingOwner && existingOwner->empty() && !schema.sharedRecordKey.empty()) {
                const std::string* shared = record.GetAs<std::string>(schema.sharedRecordKey);
                if (shared && shared->empty()) return std::nullopt;
            }
            if (existingOwner && *existingOwner != installation)
                return Refuse(Format("a record of {0} belongs to another installation", record.ClassName()));
            for (const std::string& key : record.ChangedKeys()) {
                // Applies to new records as well as updates. A changed operator key passes only as
                // a number equal to 0; a key with no value or one of another type is refused.
                if (!schema.IsOperatorKey(record.ClassName(), key)) continue;
                const Value* v = record.Find(key);
                if (!v || !IsNumber(*v) || Compare(*v, Value(int32_t(0))) != 0)
                    return Refuse(Format("\"{0}\" of {1} is the operator's: a client writes only 0", key,
                                         record.ClassName()));
            }
            return std::nullopt;
        case ClassAccess::Settings:
            if (!existingOwner)
                return Refuse(Format("{0} is the operator's: no client makes one", record.ClassName()));
            // The owner is not compared here, so any installation may change the one writable key
            // of an existing record.
            for (const std::string& key : record.ChangedKeys())
                if (key != schema.settingsWritableKey)
                    return Refuse(Format("{0} is read-only but for \"{1}\"", record.ClassName(),
                                         schema.settingsWritableKey));
            return std::nullopt;
        case ClassAccess::Takeover:
            // The creator and the issuer may write any key; everyone else is held to the answer
            // key below.
            if (!existingOwner || *existingOwner == installation) return std::nullopt;
            for (const std::string& key : record.ChangedKeys())
                if (key != schema.takeoverAnswerKey)
                    return Refuse(
                        Format("another installation may only answer a {0} record", record.ClassName()));
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Error> CheckDelete(const ClassRule& rule, const std::string& owner,
                                 const std::string& installation) {
    if (rule.access == ClassAccess::Settings) return Refuse("the settings records are the operator's");
    // An ownerless record does not match a named installation, so such a client cannot delete it.
    if (owner != installation) return Refuse("a record is deleted only by the installation that made it");
    return std::nullopt;
}

std::optional<Error> CheckRead(const ClassRule& rule) {
    if (rule.access == ClassAccess::Takeover)
        return Refuse("the takeover records are read only through the takeover fetch");
    return std::nullopt;
}

bool HandsOverOnTakeover(const std::string& issuer, const std::string& fetcher) {
    return !issuer.empty() && issuer != fetcher;
}

std::optional<Error> TakeoverGuard::Check(const Schema&, const std::string& id, int64_t nowMs) const {
    auto it = m_Ids.find(id);
    // The hold ends at heldUntil itself: one set to 61000 refuses at 60999 and lets 61000 through.
    if (it != m_Ids.end() && nowMs < it->second.heldUntil)
        return Error{Error::Code::TooManyAttempts, "too many wrong passwords for this id; try again later"};
    return std::nullopt;
}

void TakeoverGuard::Failed(const Schema& schema, const std::string& id, int64_t nowMs) {
    Entry& e = m_Ids[id];
    // An expired hold starts the count afresh. Otherwise the old count would still be at the limit
    // and a single new mistake would hold the id again.
    if (e.heldUntil != 0 && nowMs >= e.heldUntil) e = Entry{};
    // With a limit of 3 and a hold of 60000, the third failure at 1000 holds the id until 61000.
    if (++e.failures >= schema.takeoverMaxFailures) e.heldUntil = nowMs + schema.takeoverHoldMs;
}

}  // namespace eng::net::rules
