/*
 * Carries queued store calls to tarn-server as JSON POSTs on the worker thread of QueuedBackend.
 * Carry builds the path and body, gets a bearer token from Token, sends, and turns the response
 * into an Answer. Token looks in memory, then in the tokens file, and registers with the server
 * last. The worker starts only after the address has parsed and m_Connection exists, so Carry and
 * Idle use the connection without a null check. m_Reachable is atomic because the worker sets it
 * while GetReachability may be called from another thread.
 */
#include "engine/net/HttpBackend.h"

#include <httplib.h>
#include <sys/stat.h>
#include <algorithm>
#include <cctype>
#include <string>
#include <thread>
#include <utility>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/WireFormat.h"

namespace eng::net {

namespace {

// A host of letters, digits, '.', '-' (or a bracketed IPv6 address), a port of 1 to 5 digits.
bool SplitServerUrl(const std::string& url, std::string& hostPort) {
    static const std::string kScheme = "http://";
    if (url.rfind(kScheme, 0) != 0) return false;
    std::string rest = url.substr(kScheme.size());
    if (!rest.empty() && rest.back() == '/') rest.pop_back();
    // The last colon parts host and port: "[::1]:8080" gives "[::1]" and "8080". A bare "[::1]"
    // splits inside the brackets and fails the digit test on "1]".
    const size_t colon = rest.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == rest.size() || rest.size() - colon - 1 > 5)
        return false;
    for (size_t i = 0; i < colon; ++i) {
        const char c = rest[i];
        // A colon passes only in a host that opens with a bracket. A slash or '@' is refused, so
        // no path or user part gets through.
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '[' || c == ']' ||
              (c == ':' && rest[0] == '[')))
            return false;
    }
    for (size_t i = colon + 1; i < rest.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(rest[i]))) return false;
    // At most five digits get here, so stoi sees no more than 99999 and cannot overflow; 65536 is
    // refused.
    if (std::stoi(rest.substr(colon + 1)) > 65535) return false;
    hostPort = rest;
    return true;
}

bool IsRead(CallKind kind) {
    return kind == CallKind::Fetch || kind == CallKind::Find || kind == CallKind::Count;
}

// The tokens file: {"<url>": "<token>", ...}. A damaged one is replaced, with a log line.
nlohmann::json ReadTokens(const std::string& path) {
    std::error_code ec;
    // A missing file is the normal first run: an empty object, and nothing logged.
    if (!std::filesystem::exists(path, ec)) return nlohmann::json::object();
    std::ifstream in(path);
    // With exceptions off, broken JSON comes back as a discarded value, which the object test
    // refuses along with arrays and plain values.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) {
        Log::Error(Format("{0} is damaged; this installation registers again", path));
        return nlohmann::json::object();
    }
    return j;
}

// Written whole, readable by this user alone: a token is what makes an installation's records its own.
bool WriteTokens(const std::string& path, const nlohmann::json& tokens) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // The new content is written beside the target and renamed over it, so a write that breaks off
    // leaves the old tokens in place.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!out) return false;
        ::chmod(tmp.c_str(), S_IRUSR | S_IWUSR);
        out << tokens.dump() << "\n";
        if (!out.flush()) return false;
    }
    // The rename sets ec anew, so a result left by create_directories does not count; a folder
    // that could not be made shows as a failed open above.
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

}  // namespace

class HttpBackend::Connection {
  public:
    explicit Connection(const std::string& hostPort, const Options& o) : client("http://" + hostPort) {
        client.set_connection_timeout(std::chrono::milliseconds(o.connectTimeoutMs));
        client.set_read_timeout(std::chrono::milliseconds(o.readTimeoutMs));
        // Options has no write limit of its own, so the read limit serves for both.
        client.set_write_timeout(std::chrono::milliseconds(o.readTimeoutMs));
        client.set_keep_alive(true);
    }
    httplib::Client client;
};

bool HttpBackend::IsServerUrl(const std::string& url) {
    std::string hostPort;
    return SplitServerUrl(url, hostPort);
}

HttpBackend::HttpBackend(Schema schema, Options options)
    : QueuedBackend(std::move(schema), {}), m_Options(std::move(options)) {
    std::string hostPort;
    if (!SplitServerUrl(m_Options.url, hostPort)) {
        Log::Error("the tarn-server address is not of the form http://HOST:PORT; the game plays offline");
        m_Reachable = false;
        return;
    }
    // The connection must exist before the worker starts, since the thread may call Carry or Idle
    // at once.
    m_Connection = std::make_unique<Connection>(hostPort, m_Options);
    StartWorker();
}

// The worker is joined here, not only in the base destructor: by then m_Connection and m_Token
// would be gone while Carry might still be using them.
HttpBackend::~HttpBackend() {
    StopWorker();
}

Reachability HttpBackend::GetReachability() const {
    return m_Reachable ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
}

void HttpBackend::Idle() {
    // A response of any status counts as reachable. A failed probe leaves m_Reachable alone, so
    // IdleWaitMs keeps the probes coming.
    if (m_Connection->client.Get("/v1/time")) m_Reachable = true;
}

// The token goes from memory and from the file, because Token would pick up the refused one again
// from either. Entries for other servers stay.
void HttpBackend::ForgetToken() {
    m_Token.reset();
    nlohmann::json tokens = ReadTokens(m_Options.tokenFile);
    tokens.erase(m_Options.url);
    WriteTokens(m_Options.tokenFile, tokens);
}

// On nullopt, failure holds the reason: Carry goes on to its next try after NotReachable and
// returns other errors at once.
std::optional<std::string> HttpBackend::Token(Answer& failure) {
    if (m_Token) return m_Token;
    nlohmann::json tokens = ReadTokens(m_Options.tokenFile);
    if (const auto it = tokens.find(m_Options.url); it != tokens.end() && it->is_string()) {
        m_Token = it->get<std::string>();
        return m_Token;
    }
    httplib::Result res = m_Connection->client.Post("/v1/installations", "{}", "application/json");
    if (!res) {
        m_Reachable = false;
        failure = Failed(Error::Code::NotReachable, "tarn-server cannot be reached");
        return std::nullopt;
    }
    const nlohmann::json body = nlohmann::json::parse(res->body, nullptr, false);
    const auto token = body.is_object() ? body.find("token") : body.end();
    if (res->status != 200 || token == body.end() || !token->is_string()) {
        failure = Answer{};
        failure.error = wire::ErrorFromJson(res->status, body);
        Log::Error("tarn-server refused to register this installation: " + failure.error->message);
        return std::nullopt;
    }
    m_Token = token->get<std::string>();
    // tokens still holds the entries read above, so writing the whole object keeps those of other
    // servers.
    tokens[m_Options.url] = *m_Token;
    if (!WriteTokens(m_Options.tokenFile, tokens))
        Log::Error(Format("{0} cannot be written; this installation's server token lasts for this run",
                          m_Options.tokenFile));
    return m_Token;
}

Answer HttpBackend::Carry(const Request& request) {
    const std::string path = wire::PathOf(request.kind);
    // JSON carries only UTF-8: a text with other bytes (a damaged save's name) goes with them replaced.
    const std::string body =
        wire::RequestToJson(request).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // With readRetries at 2 a read gets 3 tries and other calls get 1; a negative setting counts
    // as 0.
    const int tries = IsRead(request.kind) ? 1 + std::max(0, m_Options.readRetries) : 1;
    bool registeredAgain = false;
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(m_Options.retryDelayMs));
        Answer failure;
        const std::optional<std::string> token = Token(failure);
        if (!token) {
            // On the last try this leaves the loop, and the return after it gives the answer.
            if (failure.error && failure.error->code == Error::Code::NotReachable) continue;
            return failure;
        }
        const httplib::Headers headers = {{"Authorization", "Bearer " + *token}};
        httplib::Result res = m_Connection->client.Post(path, headers, body, "application/json");
        if (!res) {
            m_Reachable = false;
            failure = Failed(Error::Code::NotReachable,
                             Format("tarn-server cannot be reached ({0})", httplib::to_string(res.error())));
            if (attempt + 1 == tries) return failure;
            continue;
        }
        m_Reachable = true;
        const nlohmann::json json = nlohmann::json::parse(res->body, nullptr, false);
        if (res->status == 401 && !registeredAgain) {
            // The server no longer knows this token (its store was made anew): register again and
            // send once more; the refused call changed nothing.
            Log::Warning("tarn-server does not know this installation; it registers again");
            ForgetToken();
            registeredAgain = true;
            // This cancels the loop's increment, so the resend costs no try and even a call with a
            // single try can go again. registeredAgain permits it once; a second 401 ends as an
            // error below.
            --attempt;
            continue;
        }
        // An error status ends the call, for reads too; only a failed connection leads to another
        // try.
        if (res->status != 200) {
            Answer a;
            a.error = wire::ErrorFromJson(res->status, json);
            return a;
        }
        std::string error;
        std::optional<Answer> answer = wire::AnswerFromJson(json, {}, error);
        if (!answer) {
            Log::Error(
                Format("tarn-server's answer to a {0} is unusable: {1}", CallKindName(request.kind), error));
            return Failed(Error::Code::StoreFailure, "the server's answer is unusable: " + error);
        }
        return std::move(*answer);
    }
    return Failed(Error::Code::NotReachable, "tarn-server cannot be reached");
}

}  // namespace eng::net
