#include "engine/io/StorageWriter.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/Log.h"

namespace eng {

namespace {
struct Job {
    std::string folder;
    std::vector<Storage::File> files;
    std::vector<StorageWriter::Ticket> tickets;
};

struct State {
    std::mutex mutex;
    std::condition_variable wake;  // work or stop for the thread
    std::condition_variable done;  // a commit finished
    std::deque<Job> queue;
    std::thread thread;
    bool stop = false;
    StorageWriter::Ticket next = 1;
    StorageWriter::Ticket finished = 0;  // every ticket up to here is done
    std::set<StorageWriter::Ticket> failed;
    std::map<StorageWriter::Ticket, Storage::CommitReport> reports;  // of the failed ones, recent
    std::vector<std::string> failures;                               // for the game thread's log
    std::atomic<bool> hasFailures{false};

    ~State() {
        // A process that ends without an engine still lets its last commit land.
        std::unique_lock lock(mutex);
        if (!thread.joinable()) return;
        stop = true;
        wake.notify_all();
        lock.unlock();
        thread.join();
    }
};

State& S() {
    static State state;
    return state;
}

void Run(State& s) {
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.wake.wait(lock, [&] { return s.stop || !s.queue.empty(); });
        if (s.queue.empty()) return;  // stopping, and nothing is left to write
        Job job = std::move(s.queue.front());
        s.queue.pop_front();
        lock.unlock();
        Storage::CommitReport report = Storage::CommitReporting(job.folder, job.files);
        job.files.clear();
        lock.lock();
        if (!report.ok) {
            s.failed.insert(job.tickets.begin(), job.tickets.end());
            // A run of failing saves keeps only the recent outcomes.
            while (s.failed.size() > 1024) s.failed.erase(s.failed.begin());
            s.reports[job.tickets.back()] = report;
            while (s.reports.size() > 16) s.reports.erase(s.reports.begin());
            if (s.failures.size() < 64) s.failures.push_back(std::move(report.error));
            s.hasFailures.store(true, std::memory_order_release);
        }
        s.finished = job.tickets.back();
        s.done.notify_all();
    }
}
}  // namespace

StorageWriter::Ticket StorageWriter::Submit(std::string folder, std::vector<Storage::File> files) {
    State& s = S();
    ReportFailures();
    std::unique_lock lock(s.mutex);
    const Ticket ticket = s.next++;
    try {
        if (!s.queue.empty() && s.queue.back().folder == folder) {
            Job& pending = s.queue.back();
            // Room first, so that a failure leaves the pending set as it was, never half merged.
            pending.tickets.reserve(pending.tickets.size() + 1);
            pending.files.reserve(pending.files.size() + files.size());
            for (auto& f : files) {
                auto same = std::find_if(pending.files.begin(), pending.files.end(),
                                         [&](const Storage::File& p) { return p.name == f.name; });
                if (same != pending.files.end()) {
                    same->bytes = std::move(f.bytes);
                } else {
                    pending.files.push_back(std::move(f));
                }
            }
            pending.tickets.push_back(ticket);
        } else {
            Job job;
            job.folder = std::move(folder);
            job.tickets.push_back(ticket);
            job.files = std::move(files);
            s.queue.push_back(std::move(job));
        }
    } catch (const std::bad_alloc&) {
        s.failed.insert(ticket);
        s.finished = std::max(s.finished, ticket);
        lock.unlock();
        Log::Error("save failed: out of memory");
        return ticket;
    }
    if (!s.thread.joinable()) {
        try {
            s.stop = false;
            s.thread = std::thread(Run, std::ref(s));
        } catch (const std::exception& e) {
            // No thread to be had: the saves are still made, here and now, in order.
            std::deque<Job> work;
            work.swap(s.queue);
            lock.unlock();
            Log::Error(std::string("the writer thread cannot start (") + e.what() +
                       "); saving on this thread");
            for (Job& job : work) {
                Storage::CommitReport report = Storage::CommitReporting(job.folder, job.files);
                lock.lock();
                if (!report.ok) {
                    s.failed.insert(job.tickets.begin(), job.tickets.end());
                    s.reports[job.tickets.back()] = report;
                }
                s.finished = std::max(s.finished, job.tickets.back());
                lock.unlock();
                if (!report.ok) Log::Error("save failed: " + report.error);
            }
            return ticket;
        }
    }
    s.wake.notify_one();
    return ticket;
}

bool StorageWriter::Wait(Ticket ticket) {
    return WaitReport(ticket).ok;
}

Storage::CommitReport StorageWriter::WaitReport(Ticket ticket) {
    State& s = S();
    Storage::CommitReport report;
    {
        std::unique_lock lock(s.mutex);
        s.done.wait(lock, [&] { return s.finished >= ticket || !s.thread.joinable(); });
        report.ok = s.finished >= ticket && s.failed.count(ticket) == 0;
        if (!report.ok) {
            // Tickets merged into one commit share the report of its last one.
            auto it = s.reports.lower_bound(ticket);
            if (it != s.reports.end()) {
                report = it->second;
            } else {
                report.error = s.finished >= ticket ? "the save failed" : "the save was never made";
            }
        }
    }
    ReportFailures();
    return report;
}

void StorageWriter::WaitAll() {
    State& s = S();
    Ticket last;
    {
        std::lock_guard lock(s.mutex);
        last = s.next - 1;
    }
    Wait(last);
}

void StorageWriter::ReportFailures() {
    State& s = S();
    if (!s.hasFailures.load(std::memory_order_acquire)) return;
    std::vector<std::string> failures;
    {
        std::lock_guard lock(s.mutex);
        failures.swap(s.failures);
        s.hasFailures.store(false, std::memory_order_relaxed);
    }
    for (const auto& f : failures) Log::Error("save failed: " + f);
}

void StorageWriter::Shutdown() {
    State& s = S();
    {
        std::unique_lock lock(s.mutex);
        if (!s.thread.joinable()) return;
        s.stop = true;
        s.wake.notify_all();
    }
    s.thread.join();
    {
        std::lock_guard lock(s.mutex);
        s.stop = false;
    }
    ReportFailures();
}

}  // namespace eng
