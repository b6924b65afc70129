// A store whose calls are carried out one after another on a thread of its own (the embedded file,
// the server's client), so a call costs the engine's thread only the hand-over; the answers wait
// for the next frame's delivery like every store's.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "engine/net/Backend.h"

namespace eng::net {

class QueuedBackend : public Backend {
  public:
    ~QueuedBackend() override;
    // Waits until every call handed over so far has been carried out (not delivered), for tests and
    // benchmarks.
    void Flush();

  protected:
    QueuedBackend(Schema schema, std::string installation);
    // Starts the worker once the store can carry calls; until then every call answers NotReachable
    // with `unavailable`.
    void StartWorker();
    // Ends the worker after it has carried out every call already handed over, so nothing handed
    // over is lost at exit. The store's own destructor calls it before its members go.
    void StopWorker();
    // One call, on the worker.
    virtual Answer Carry(const Request& request) = 0;
    // Idle: when this is above 0, Idle runs on the worker after each wait this long with no call.
    virtual int IdleWaitMs() const { return 0; }
    virtual void Idle() {}
    // Why calls cannot be carried while there is no worker.
    virtual std::string Unavailable() const = 0;

    void Run(uint64_t call, Request request) override;

  private:
    void Work();

    std::mutex m_JobMutex;
    std::condition_variable m_JobReady, m_JobsDone;
    std::deque<std::pair<uint64_t, Request>> m_Jobs;
    int m_Busy = 0;
    bool m_Stop = false;
    bool m_Started = false;
    std::thread m_Worker;
};

}  // namespace eng::net
