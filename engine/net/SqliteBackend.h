// The embedded store, the game's default: one SQLite file (<data-dir>/backend.db, WAL) worked on a
// thread of its own, so a call costs the engine's thread only the hand-over; the answers wait for the
// next frame's delivery. The file's work is SqliteStore's, shared with tarn-server.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/net/QueuedBackend.h"
#include "engine/net/SqliteStore.h"

namespace eng::net {

class SqliteBackend final : public QueuedBackend {
  public:
    struct Options {
        std::string path;          // the database file
        std::string installation;  // this installation's token: it owns the records it makes
        // The records a new store starts with (the operator's settings and the computer entrants).
        std::function<std::vector<Record>()> seed;
        // The server clock, in milliseconds since 1970 UTC; the system clock when empty.
        std::function<int64_t()> clock;
    };
    SqliteBackend(Schema schema, Options options);
    ~SqliteBackend() override;

    Reachability GetReachability() const override;
    // The file was damaged or unreadable at open and was kept aside.
    bool WasRecovered() const { return m_Store.WasRecovered(); }

  protected:
    Answer Carry(const Request& request) override;
    std::string Unavailable() const override { return "the backend store could not be opened"; }

  private:
    Options m_Options;
    SqliteStore m_Store;  // used by the worker alone once it runs
};

}  // namespace eng::net
