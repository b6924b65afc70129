/*
 * Turns each request into a status and a JSON body. Register draws a random token and has the
 * storage keep only its hash; Call later hashes the token it is shown in the same way to find the
 * installation again. In Call each check can end the request, and the storage's Execute runs only
 * once they have all passed. Failures found here go through Refuse, which logs them and builds the
 * error body, while errors answered by the storage are translated at the end of Call.
 */
#include "server/RecordService.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <string>
#include <utility>

#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/StoreRules.h"

namespace tarn::server {

namespace {

// Random bytes in a token. In hex that is twice as many characters, so BearerToken expects 64.
constexpr size_t kTokenBytes = 32;

// Writes two digits for each byte, the high half first: 0xAF gives "af". BearerToken accepts only
// this lowercase form, so the two must change together.
std::string Hex(const unsigned char* bytes, size_t n) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out(2 * n, '0');
    for (size_t i = 0; i < n; ++i) {
        out[2 * i] = kDigits[bytes[i] >> 4];
        out[2 * i + 1] = kDigits[bytes[i] & 15];
    }
    return out;
}

// The token of an Authorization header, or nullopt when it holds none of the form we give out.
std::optional<std::string> BearerToken(const std::string& header) {
    static const std::string kPrefix = "Bearer ";
    // rfind from position 0 tests the start of the header alone, and the match is case-sensitive:
    // "bearer" gives no token.
    if (header.rfind(kPrefix, 0) != 0) return std::nullopt;
    std::string token = header.substr(kPrefix.size());
    if (token.size() != 2 * kTokenBytes) return std::nullopt;
    for (char c : token)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    return token;
}

Reply JsonReply(int status, const nlohmann::json& body) {
    return Reply{status, body.dump()};
}

}  // namespace

RecordService::RecordService(Storage& storage, eng::net::Schema schema, std::function<int64_t()> clock,
                             size_t maxBodyBytes, eng::net::wire::Limits limits)
    : m_Storage(storage),
      m_Schema(std::move(schema)),
      m_Clock(std::move(clock)),
      m_MaxBody(maxBodyBytes),
      m_Limits(limits) {}

std::string RecordService::TokenHash(const std::string& token) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    EVP_Digest(token.data(), token.size(), digest.data(), &size, EVP_sha256(), nullptr);
    return Hex(digest.data(), size);
}

Reply RecordService::Refuse(int status, eng::net::Error::Code code, const std::string& what,
                            const std::string& message) {
    eng::Log::Warning(eng::Format("tarn-server: {0} refused ({1}): {2}", what, status, message));
    return JsonReply(status, eng::net::wire::ErrorToJson({code, message}));
}

Reply RecordService::Register() {
    std::array<unsigned char, kTokenBytes> bytes{};
    // RAND_bytes answers 1 only on success. On anything else the buffer must not become a token,
    // so the registration ends here.
    if (RAND_bytes(bytes.data(), int(bytes.size())) != 1)
        return Refuse(500, eng::net::Error::Code::StoreFailure, "registration",
                      "the secure random generator failed");
    const std::string token = Hex(bytes.data(), bytes.size());
    const std::string installation = eng::net::rules::NewObjectId();
    // The hash is stored before the token is answered, so a client is not handed a token that the
    // storage reported it could not keep.
    if (!m_Storage.RegisterInstallation(installation, TokenHash(token), m_Clock()))
        return Refuse(500, eng::net::Error::Code::StoreFailure, "registration", "the storage failed");
    eng::Log::Info(eng::Format("tarn-server: installation {0} registered", installation));
    return JsonReply(200, {{"token", token}});
}

Reply RecordService::Time() {
    return JsonReply(200, {{"time", m_Clock()}});
}

Reply RecordService::Call(const std::string& path, const std::string& authorization,
                          const std::string& body) {
    using eng::net::Error;
    const std::optional<eng::net::CallKind> kind = eng::net::wire::KindOfPath(path);
    if (!kind)
        return Refuse(404, Error::Code::BadRequest, "a request", "no such call: " + path.substr(0, 64));
    const std::string what = eng::net::CallKindName(*kind);
    // Checked before the token is hashed and the JSON parsed, so an oversized body costs neither.
    // A body of exactly m_MaxBody bytes still passes.
    if (body.size() > m_MaxBody)
        return Refuse(413, Error::Code::BadRequest, what,
                      eng::Format("the body is larger than {0} bytes", m_MaxBody));
    const std::optional<std::string> token = BearerToken(authorization);
    if (!token) return Refuse(401, Error::Code::Forbidden, what, "no installation token");
    const std::optional<std::string> installation = m_Storage.InstallationOf(TokenHash(*token));
    if (!installation)
        return Refuse(401, Error::Code::Forbidden, what, "the token is not one of this server's");

    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line turns into a 400.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded()) return Refuse(400, Error::Code::BadRequest, what, "the body is not JSON");
    std::string error;
    // The path has already fixed the kind of call, and the body is read as that kind within
    // m_Limits. The names are compared with the schema afterwards, because that check needs the
    // finished request.
    std::optional<eng::net::Request> request = eng::net::wire::RequestFromJson(*kind, json, m_Limits, error);
    if (!request) return Refuse(400, Error::Code::BadRequest, what, error);
    if (std::optional<Error> refused = eng::net::CheckRequestNames(m_Schema, *request))
        return Refuse(400, refused->code, what, refused->message);

    // The owner passed on is the installation found from the token; nothing in the body is used to
    // choose it.
    const eng::net::Answer answer = m_Storage.Execute(*request, *installation, m_Clock());
    if (answer.error) {
        // The client gets every storage error, but only server-side failures, forbidden calls and
        // too many attempts are worth a warning in the log.
        const int status = eng::net::wire::HttpStatusOf(answer.error->code);
        if (status >= 500 || answer.error->code == Error::Code::Forbidden ||
            answer.error->code == Error::Code::TooManyAttempts)
            eng::Log::Warning(eng::Format("tarn-server: {0} by {1} refused ({2}): {3}", what, *installation,
                                          status, answer.error->message));
        return JsonReply(status, eng::net::wire::ErrorToJson(*answer.error));
    }
    return JsonReply(200, eng::net::wire::AnswerToJson(answer));
}

}  // namespace tarn::server
