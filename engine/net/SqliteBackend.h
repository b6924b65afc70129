// The embedded store, the game's default: one SQLite file (<data-dir>/backend.db, WAL) worked on a
// thread of its own, so a call costs the engine's thread only the hand-over; the answers wait for the
// next frame's delivery. The file's work is SqliteStore's, shared with tarn-server.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/Backend.h"
#include "engine/net/SqliteStore.h"

namespace eng::net {

class SqliteBackend final : public Backend {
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
    // Waits until every call handed over so far has been carried out (not delivered), for tests and
    // benchmarks.
    void Flush();
    // The file was damaged or unreadable at open and was kept aside.
    bool WasRecovered() const { return m_Store.WasRecovered(); }

  protected:
    void Run(uint64_t call, Request request) override;

  private:
    void Work();

    Options m_Options;
    SqliteStore m_Store;  // used by the worker alone once it runs
    std::atomic<bool> m_Open{false};
    std::mutex m_JobMutex;
    std::condition_variable m_JobReady, m_JobsDone;
    std::deque<std::pair<uint64_t, Request>> m_Jobs;
    int m_Busy = 0;
    bool m_Stop = false;
    std::thread m_Worker;
};

}  // namespace eng::net
