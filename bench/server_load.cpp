// tarn-server under load, on loopback only: 1,000 simulated installations, each registered once,
// post their tournament score and read the board as the game does (the top 25, and the count of
// records above their own score for their place), against a board of 100,000 records. Bounded in
// count (rounds per installation) and in time (TARN_LOAD_SECONDS per storage, default 60). Printed
// for each storage, SQLite and PostgreSQL: requests per second over all clients and the 99th
// percentile of each kind of request. The PostgreSQL case runs on a cluster of its own in /tmp
// (scripts/pg-cluster, with its durable defaults), and says why when PostgreSQL cannot run here.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "bench/BoardRows.h"
#include "engine/core/Log.h"
#include "engine/net/WireFormat.h"
#include "game/online/BackendSchema.h"
#include "server/HttpServer.h"
#include "server/RecordService.h"
#include "server/SqliteStorage.h"
#if TARN_WITH_POSTGRES
#include "server/postgres/PgStorage.h"
#endif

extern char** environ;

namespace {

using eng::net::CallKind;
using eng::net::Query;
using eng::net::Record;
using eng::net::Request;
using Clock = std::chrono::steady_clock;

constexpr int kBoardRecords = 100000;
constexpr int kInstallations = 1000;
constexpr int kRounds = 5;          // score posts per installation, each followed by two reads
constexpr int kClientThreads = 16;  // connections at once; each plays its share of the installations
constexpr int64_t kCycle = 1000000000000;
constexpr const char* kBoard = "TournamentData3";
constexpr int64_t kLoadNowMs = 1459468800000;  // 2016-04-01 00:00 UTC

int LoadSeconds() {
    const char* s = std::getenv("TARN_LOAD_SECONDS");
    const int n = s ? std::atoi(s) : 60;
    return n > 0 ? n : 60;
}

int64_t BoardScore(int i) {
    return 3 * kCycle + int64_t((i * 7919LL) % kBoardRecords) * 10000000 + i % 997;
}

// The board as a server that has run a season holds it, written at the store's first open.
std::vector<Record> BoardSeed() {
    return tarn::bench::BoardRows(kBoard, kBoardRecords, BoardScore);
}

std::string MakeTempDir(const char* prefix) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    chmod(pattern.c_str(), 0711);  // PostgreSQL's own user must reach a cluster inside it
    return pattern;
}

int RunClusterScript(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"bash", TARN_PG_CLUSTER_SCRIPT};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (std::string& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "bash", nullptr, nullptr, cargv.data(), environ) != 0) return 127;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return 127;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

double Percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// The board's two reads, as the game makes them: the top of the cycle, and the records above a score.
Request TopRequest() {
    Request r;
    r.kind = CallKind::Find;
    r.query = Query(kBoard).WhereGreaterThanOrEqualTo("sort", 3 * kCycle).OrderByDescending("sort").Limit(25);
    return r;
}
Request PlaceRequest(int64_t score) {
    Request r;
    r.kind = CallKind::Count;
    r.query = Query(kBoard).WhereGreaterThan("sort", score).WhereGreaterThanOrEqualTo("sort", 3 * kCycle);
    return r;
}

// One call as the installation holding `token`; its time goes into `into`, a failure into `failures`.
nlohmann::json TimedCall(httplib::Client& c, const std::string& token, const Request& r,
                         std::vector<double>& into, int64_t& failures) {
    const httplib::Headers headers = {{"Authorization", "Bearer " + token}};
    const std::string body = eng::net::wire::RequestToJson(r).dump();
    const auto t0 = Clock::now();
    auto res = c.Post(eng::net::wire::PathOf(r.kind), headers, body, "application/json");
    into.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    if (!res || res->status != 200) {
        ++failures;
        return {};
    }
    return nlohmann::json::parse(res->body, nullptr, false);
}

struct LoadResult {
    int64_t requests = 0, failures = 0;
    double seconds = 0;
    std::vector<double> writeMs, topMs, placeMs;
    // One player alone on the server afterwards: the board read itself, without the queue of the
    // other 15 connections in front of it.
    std::vector<double> soloTopMs, soloPlaceMs;
};

// The service on 127.0.0.1 and a free port, and the load against it.
LoadResult RunLoad(tarn::server::Storage& storage) {
    LoadResult result;
    tarn::server::ServerSettings settings;
    settings.host = "127.0.0.1";  // loopback only
    settings.port = 0;
    settings.threads = kClientThreads + 4;
    tarn::server::RecordService service(
        storage, tarn::BackendSchema::Schema(), [] { return kLoadNowMs; }, settings.maxBodyBytes);
    tarn::server::HttpServer http(service, settings);
    const int port = http.Bind();
    if (port <= 0) {
        result.failures = 1;
        return result;
    }
    std::thread serving([&] { http.Serve(); });

    // Registration is outside the measure: an installation does it once in its life.
    std::vector<std::string> tokens(kInstallations);
    {
        httplib::Client c("127.0.0.1", port);
        for (std::string& t : tokens) {
            auto res = c.Post("/v1/installations", "", "application/json");
            if (res && res->status == 200) t = nlohmann::json::parse(res->body).value("token", "");
            if (t.empty()) ++result.failures;
        }
    }

    const auto deadline = Clock::now() + std::chrono::seconds(LoadSeconds());
    std::vector<LoadResult> parts(kClientThreads);
    const auto began = Clock::now();
    std::vector<std::thread> clients;
    for (int t = 0; t < kClientThreads; ++t) {
        clients.emplace_back([&, t] {
            LoadResult& mine = parts[size_t(t)];
            httplib::Client c("127.0.0.1", port);
            c.set_keep_alive(true);
            c.set_tcp_nodelay(true);
            c.set_read_timeout(30, 0);
            std::vector<std::string> ids(kInstallations);
            auto call = [&](int who, const Request& r, std::vector<double>& into) {
                ++mine.requests;
                return TimedCall(c, tokens[size_t(who)], r, into, mine.failures);
            };
            for (int round = 0; round < kRounds && Clock::now() < deadline; ++round) {
                for (int who = t; who < kInstallations && Clock::now() < deadline; who += kClientThreads) {
                    // Spread over the board's range, and a little higher each round.
                    const int64_t score = 3 * kCycle + int64_t(who) * 997000000 + round * 1000;
                    Request save;
                    save.kind = CallKind::Save;
                    save.record = Record(kBoard);
                    if (!ids[size_t(who)].empty()) save.record.SetObjectId(ids[size_t(who)]);
                    save.record.Set("sort", score);
                    save.record.Set("ProfileId", "load" + std::to_string(who));
                    save.record.Set("playDataWeight", std::vector<int32_t>(20, int32_t(round)));
                    const nlohmann::json saved = call(who, save, mine.writeMs);
                    std::string error;
                    if (auto a = eng::net::wire::AnswerFromJson(saved, {}, error); a && !a->records.empty())
                        ids[size_t(who)] = a->records[0].ObjectId();

                    call(who, TopRequest(), mine.topMs);
                    call(who, PlaceRequest(score), mine.placeMs);
                }
            }
        });
    }
    for (std::thread& c : clients) c.join();
    result.seconds = std::chrono::duration<double>(Clock::now() - began).count();

    {
        httplib::Client c("127.0.0.1", port);
        c.set_keep_alive(true);
        c.set_tcp_nodelay(true);
        for (int i = 0; i < 200; ++i) {
            TimedCall(c, tokens[0], TopRequest(), result.soloTopMs, result.failures);
            TimedCall(c, tokens[0], PlaceRequest(BoardScore(i * 499)), result.soloPlaceMs, result.failures);
        }
    }
    http.Stop();
    serving.join();
    for (LoadResult& p : parts) {
        result.requests += p.requests;
        result.failures += p.failures;
        result.writeMs.insert(result.writeMs.end(), p.writeMs.begin(), p.writeMs.end());
        result.topMs.insert(result.topMs.end(), p.topMs.begin(), p.topMs.end());
        result.placeMs.insert(result.placeMs.end(), p.placeMs.begin(), p.placeMs.end());
    }
    return result;
}

void Report(benchmark::State& state, LoadResult& r) {
    state.counters["requests"] = double(r.requests);
    state.counters["failures"] = double(r.failures);
    state.counters["req_per_s"] = r.seconds > 0 ? double(r.requests) / r.seconds : 0;
    std::vector<double> all = r.writeMs;
    all.insert(all.end(), r.topMs.begin(), r.topMs.end());
    all.insert(all.end(), r.placeMs.begin(), r.placeMs.end());
    state.counters["p99_ms"] = Percentile(all, 0.99);
    state.counters["write_p99_ms"] = Percentile(r.writeMs, 0.99);
    state.counters["top25_p99_ms"] = Percentile(r.topMs, 0.99);
    state.counters["place_p99_ms"] = Percentile(r.placeMs, 0.99);
    state.counters["solo_top25_p99_ms"] = Percentile(r.soloTopMs, 0.99);
    state.counters["solo_place_p99_ms"] = Percentile(r.soloPlaceMs, 0.99);
    if (r.failures > 0) state.SkipWithError("some requests failed");
}

void Skip(benchmark::State& state, const char* why) {
    state.SkipWithError(why);
    for (auto _ : state) {
    }
}

void BM_ServerLoadSqlite(benchmark::State& state) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);  // a line per registration otherwise
    const std::string dir = MakeTempDir("tarn-load-sqlite.");
    tarn::server::StorageOptions o;
    o.address = dir + "/tarn-server.db";
    o.seed = BoardSeed;
    tarn::server::SqliteStorage storage(tarn::BackendSchema::Schema(), o, kLoadNowMs);
    LoadResult r;
    for (auto _ : state) r = RunLoad(storage);
    Report(state, r);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ServerLoadSqlite)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_ServerLoadPostgres(benchmark::State& state) {
#if TARN_WITH_POSTGRES
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    if (RunClusterScript({"check"}) != 0)
        return Skip(state, "PostgreSQL cannot run here (the line above says why)");
    const std::string dir = MakeTempDir("tarn-load-pg.");
    const std::string cluster = dir + "/cluster";
    if (RunClusterScript({"start", cluster}) != 0) {
        std::filesystem::remove_all(dir);
        return Skip(state, "the PostgreSQL cluster did not start");
    }
    auto first = [](const std::string& path) {
        std::ifstream in(path);
        std::string line;
        std::getline(in, line);
        return line;
    };
    tarn::server::StorageOptions o;
    o.address = "host=127.0.0.1 port=" + first(cluster + "/port") +
                " dbname=postgres user=tarn password=" + first(cluster + "/password");
    o.seed = BoardSeed;
    o.connections = kClientThreads;
    {
        tarn::server::PgStorage storage(tarn::BackendSchema::Schema(), o, kLoadNowMs);
        LoadResult r;
        for (auto _ : state) r = RunLoad(storage);
        Report(state, r);
    }
    RunClusterScript({"stop", cluster});
    std::filesystem::remove_all(dir);
#else
    Skip(state, "built without libpqxx: no PostgreSQL storage");
#endif
}
BENCHMARK(BM_ServerLoadPostgres)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
