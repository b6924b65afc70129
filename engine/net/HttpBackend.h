// The game's client of tarn-server: the record store over HTTP (JSON in the form of WireFormat). A
// thread of its own makes the requests, so the engine's thread only hands a call over; answers wait
// for the next frame's delivery like every store's. Each installation registers once per server and
// keeps the token it is given in the data folder; the token and the address are never logged.
// Reads (fetch, find, count) are tried again after a failed connection; writes and the takeover
// fetch never are, since the server may have done them before the connection broke. A failed
// connection makes the store unreachable until a probe of the server's clock gets through.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/QueuedBackend.h"

namespace eng::net {

class HttpBackend final : public QueuedBackend {
  public:
    struct Options {
        std::string url;        // http://HOST:PORT
        std::string tokenFile;  // this installation's tokens, one per server (made when missing)
        int connectTimeoutMs = 3000;
        int readTimeoutMs = 10000;
        int readRetries = 2;         // further tries of a read after a failed connection
        int retryDelayMs = 250;      // before each further try
        int probeIntervalMs = 2000;  // while unreachable, how often the server's clock is asked
    };
    HttpBackend(Schema schema, Options options);
    ~HttpBackend() override;

    Reachability GetReachability() const override;
    // Whether `url` is an address this client takes (http://HOST:PORT, an optional trailing '/').
    static bool IsServerUrl(const std::string& url);

    class Connection;  // the HTTP client, used by the worker alone

  protected:
    Answer Carry(const Request& request) override;
    // While unreachable and idle, the server's clock is asked (it needs no token).
    int IdleWaitMs() const override { return m_Reachable ? 0 : m_Options.probeIntervalMs; }
    void Idle() override;
    std::string Unavailable() const override { return "no tarn-server address"; }

  private:
    // The token for this server: the kept one, or a new registration; nullopt when it cannot be had.
    std::optional<std::string> Token(Answer& failure);
    void ForgetToken();

    Options m_Options;
    std::unique_ptr<Connection> m_Connection;
    std::optional<std::string> m_Token;
    std::atomic<bool> m_Reachable{true};
};

}  // namespace eng::net
