/*
 * Runs store calls one at a time, in the order they came, on a single worker thread. Run queues a
 * call, Work passes it to the subclass's Carry and hands the result to AnswerCall. m_JobMutex
 * guards the queue, the busy count and the start and stop flags; it is free during Carry and Idle,
 * so new calls can be queued meanwhile.
 */
#include "engine/net/QueuedBackend.h"

#include <chrono>

namespace eng::net {

QueuedBackend::QueuedBackend(Schema schema, std::string installation)
    : Backend(std::move(schema), std::move(installation)) {}

QueuedBackend::~QueuedBackend() {
    StopWorker();
}

void QueuedBackend::StartWorker() {
    std::lock_guard<std::mutex> lock(m_JobMutex);
    if (m_Started) return;
    m_Started = true;
    m_Worker = std::thread([this] { Work(); });
}

void QueuedBackend::StopWorker() {
    {
        std::lock_guard<std::mutex> lock(m_JobMutex);
        m_Stop = true;
    }
    m_JobReady.notify_all();
    if (m_Worker.joinable()) m_Worker.join();
}

void QueuedBackend::Run(uint64_t call, Request request) {
    {
        std::lock_guard<std::mutex> lock(m_JobMutex);
        if (m_Started && !m_Stop) {
            m_Jobs.emplace_back(call, std::move(request));
            m_JobReady.notify_one();
            return;
        }
    }
    AnswerCall(call, Failed(Error::Code::NotReachable, Unavailable()));
}

// Must not be called from Carry: the worker would wait for its own job to end.
void QueuedBackend::Flush() {
    std::unique_lock<std::mutex> lock(m_JobMutex);
    m_JobsDone.wait(lock, [this] { return m_Jobs.empty() && m_Busy == 0; });
}

void QueuedBackend::Work() {
    for (;;) {
        std::pair<uint64_t, Request> job;
        {
            std::unique_lock<std::mutex> lock(m_JobMutex);
            const auto ready = [this] { return m_Stop || !m_Jobs.empty(); };
            const int idle = IdleWaitMs();
            if (idle <= 0) {
                m_JobReady.wait(lock, ready);
            } else if (!m_JobReady.wait_for(lock, std::chrono::milliseconds(idle), ready)) {
                lock.unlock();
                Idle();
                continue;
            }
            // An empty queue here means a stop, so jobs queued before it are still carried out.
            if (m_Jobs.empty()) return;
            job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
            // Counted under the lock that took the job, so Flush cannot see an empty queue and
            // miss it.
            ++m_Busy;
        }
        AnswerCall(job.first, Carry(job.second));
        {
            std::lock_guard<std::mutex> lock(m_JobMutex);
            --m_Busy;
        }
        m_JobsDone.notify_all();
    }
}

}  // namespace eng::net
