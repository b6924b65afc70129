// The embedded store under a full leaderboard: 100,000 records of one board class. The boards read
// the top 25 and count the records above the player's own value; the game saves its records after
// outings. The SQL runs on the store's worker; the game thread's cost of a call is the hand-over.
// Measured in a fresh folder under the system's temporary directory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/BoardRows.h"
#include "engine/net/SqliteBackend.h"

namespace {

using eng::net::Answer;
using eng::net::Query;
using eng::net::Record;
using Clock = std::chrono::steady_clock;

constexpr int kRecords = 100000;
constexpr int64_t kCycle = 1000000000000;  // the leading cycle of a board score

eng::net::Schema BoardSchema() {
    eng::net::Schema s;
    s.classes = {{"TournamentData", true, eng::net::ClassAccess::Owned}};
    return s;
}

int64_t Score(int i) {
    // A spread of scores in cycle 3, each distinct, in no order of i.
    return 3 * kCycle + int64_t((i * 7919LL) % kRecords) * 10000000 + i % 997;
}

struct Store {
    Store() {
        dir = (std::filesystem::temp_directory_path() / ("tarn-bench-backend-" + std::to_string(::getpid())))
                  .string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        eng::net::SqliteBackend::Options o;
        o.path = dir + "/backend.db";
        o.installation = "bench";
        o.seed = [] { return tarn::bench::BoardRows("TournamentData3", kRecords, Score); };
        backend = std::make_unique<eng::net::SqliteBackend>(BoardSchema(), o);
    }
    ~Store() {
        backend.reset();
        std::filesystem::remove_all(dir);
    }
    // Carries a call out and delivers it; the figure is the whole round trip.
    template <typename F>
    void RoundTrip(F&& call) {
        bool answered = false;
        call([&](const Answer& a) {
            answered = true;
            if (!a.ok()) std::abort();
        });
        backend->Flush();
        backend->Deliver();
        if (!answered) std::abort();
    }
    std::string dir;
    std::unique_ptr<eng::net::SqliteBackend> backend;
};

Store& S() {
    static Store store;
    return store;
}

void BM_Top25(benchmark::State& state) {
    Store& s = S();
    const Query q = Query("TournamentData3")
                        .WhereGreaterThanOrEqualTo("sort", 3 * kCycle)
                        .OrderByDescending("sort")
                        .Limit(25);
    for (auto _ : state) s.RoundTrip([&](auto h) { s.backend->Find(q, h); });
}
BENCHMARK(BM_Top25)->Unit(benchmark::kMicrosecond);

// The place of a player in the middle of the board: half the records lie above.
void BM_OwnPlaceCount(benchmark::State& state) {
    Store& s = S();
    const Query q = Query("TournamentData3")
                        .WhereGreaterThan("sort", Score(kRecords / 2))
                        .WhereGreaterThanOrEqualTo("sort", 3 * kCycle)
                        .OrderByDescending("sort")
                        .Limit(1);
    for (auto _ : state) s.RoundTrip([&](auto h) { s.backend->Count(q, h); });
}
BENCHMARK(BM_OwnPlaceCount)->Unit(benchmark::kMicrosecond);

// An entry's update: the score and the catch list, the player's own record.
void BM_SaveUpdate(benchmark::State& state) {
    Store& s = S();
    Record mine("TournamentData3");
    mine.Set("sort", 3 * kCycle);
    mine.Set("ProfileId", std::string("me"));
    std::string id;
    s.backend->Save(mine, [&](const Answer& a) { id = a.records.at(0).ObjectId(); });
    s.backend->Flush();
    s.backend->Deliver();
    int64_t n = 0;
    for (auto _ : state) {
        Record up("TournamentData3");
        up.SetObjectId(id);
        up.Set("sort", 3 * kCycle + (++n));
        up.Set("playDataWeight", std::vector<int32_t>(20, int32_t(n)));
        s.RoundTrip([&](auto h) { s.backend->Save(up, h); });
    }
}
BENCHMARK(BM_SaveUpdate)->Unit(benchmark::kMicrosecond);

// The game thread's part of a call: checking the names and handing it to the worker. The worker's
// backlog is cleared outside the timing.
void BM_GameThreadCostOfACall(benchmark::State& state) {
    Store& s = S();
    const Query q = Query("TournamentData3")
                        .WhereGreaterThanOrEqualTo("sort", 3 * kCycle)
                        .OrderByDescending("sort")
                        .Limit(25);
    int calls = 0;
    for (auto _ : state) {
        s.backend->Find(q, [](const Answer&) {});
        if (++calls == 64) {
            state.PauseTiming();
            s.backend->Flush();
            s.backend->Deliver();
            calls = 0;
            state.ResumeTiming();
        }
    }
    s.backend->Flush();
    s.backend->Deliver();
}
BENCHMARK(BM_GameThreadCostOfACall)->Unit(benchmark::kMicrosecond);

}  // namespace
