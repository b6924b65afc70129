#include "engine/net/SqliteBackend.h"

#include <chrono>
#include <utility>

namespace eng::net {

namespace {
SqliteBackend::Options WithClock(SqliteBackend::Options options) {
    if (!options.clock)
        options.clock = [] {
            using namespace std::chrono;
            return int64_t(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
        };
    return options;
}
}  // namespace

SqliteBackend::SqliteBackend(Schema schema, Options options)
    : Backend(schema, options.installation),
      m_Options(WithClock(std::move(options))),
      m_Store(std::move(schema), SqliteStore::Options{m_Options.path, m_Options.seed}, m_Options.clock()) {
    m_Open = m_Store.IsOpen();
    if (m_Open) m_Worker = std::thread([this] { Work(); });
}

SqliteBackend::~SqliteBackend() {
    {
        std::lock_guard<std::mutex> lock(m_JobMutex);
        m_Stop = true;
    }
    m_JobReady.notify_all();
    // The calls already handed over are carried out first, so no save is lost at exit.
    if (m_Worker.joinable()) m_Worker.join();
}

Reachability SqliteBackend::GetReachability() const {
    return m_Open ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
}

void SqliteBackend::Run(uint64_t call, Request request) {
    if (!m_Open) {
        AnswerCall(call, Failed(Error::Code::NotReachable, "the backend store could not be opened"));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_JobMutex);
        m_Jobs.emplace_back(call, std::move(request));
    }
    m_JobReady.notify_one();
}

void SqliteBackend::Flush() {
    std::unique_lock<std::mutex> lock(m_JobMutex);
    m_JobsDone.wait(lock, [this] { return m_Jobs.empty() && m_Busy == 0; });
}

void SqliteBackend::Work() {
    for (;;) {
        std::pair<uint64_t, Request> job;
        {
            std::unique_lock<std::mutex> lock(m_JobMutex);
            m_JobReady.wait(lock, [this] { return m_Stop || !m_Jobs.empty(); });
            if (m_Jobs.empty()) return;
            job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
            ++m_Busy;
        }
        AnswerCall(job.first, m_Store.Execute(job.second, Installation(), m_Options.clock()));
        {
            std::lock_guard<std::mutex> lock(m_JobMutex);
            --m_Busy;
        }
        m_JobsDone.notify_all();
    }
}

}  // namespace eng::net
