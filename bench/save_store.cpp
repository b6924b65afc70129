// Saving and loading the nine save files. The game saves after every catch and on every pause, so
// the game thread's share of a save must stay far below one 33 ms frame; the disk work runs on the
// writer thread. Measured in a fresh folder under the system's temporary directory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "engine/io/Resources.h"
#include "engine/io/Storage.h"
#include "engine/io/StorageWriter.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveDataPacker.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_SystemData.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const kNames[] = {"system.dat",       "player.dat",     "fish.dat",
                              "mission.dat",      "tournament.dat", "event.dat",
                              "corseRelease.dat", "cloudpack.dat",  "common.dat"};
constexpr double kFiles = 9;

struct Folder {
    Folder() {
        path = (std::filesystem::temp_directory_path() / ("tarn-bench-save-" + std::to_string(::getpid())))
                   .string();
        std::filesystem::remove_all(path);
        eng::Storage::SetDataFolder(path);
        eng::Resources::SetRoot(TARN_DEFAULT_ASSET_DIR);
    }
    ~Folder() {
        eng::StorageWriter::Shutdown();
        eng::Storage::SetDataFolder("");
        std::filesystem::remove_all(path);
    }
    std::string path;
};

// The classic way to replace a file without tearing it, file by file: write a copy, flush it,
// rename it over the old one. No record, no folder flush: the floor of what a safe save can cost.
bool PlainWriteSyncRename(const std::string& folder, const std::vector<eng::Storage::File>& files) {
    for (const auto& f : files) {
        const std::string path = folder + "/" + f.name;
        const std::string tmp = path + ".plain";
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        const bool ok =
            ::write(fd, f.bytes.data(), f.bytes.size()) == ssize_t(f.bytes.size()) && ::fdatasync(fd) == 0;
        if (::close(fd) != 0 || !ok || ::rename(tmp.c_str(), path.c_str()) != 0) return false;
    }
    return true;
}

// Microseconds per file of one pass of the loop that began at `start`.
double PerFile(Clock::time_point start, const benchmark::State& state) {
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    return us / double(std::max<benchmark::IterationCount>(state.iterations(), 1)) / kFiles;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The game thread's share of a full save: pack, encrypt and hand the nine buffers to the writer.
// Beside it, measured after the loop on the same disk, taking turns so that both see the same load:
// the writer's all-or-nothing commit of those nine files and the plain write-sync-rename of them.
void BM_SaveOnGameThread(benchmark::State& state) {
    Folder folder;
    tarn::SaveData store;
    store.Load();
    store.Save();
    store.WaitForSave();
    const auto start = Clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(store.Save());
    const double game = std::chrono::duration<double, std::micro>(Clock::now() - start).count() /
                        double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    store.WaitForSave();

    std::vector<eng::Storage::File> files;
    for (const char* name : kNames) {
        files.push_back({name, *eng::Storage::ReadAllBytes(folder.path + "/" + name)});
    }
    std::vector<double> commit, plain;
    bool ok = true;
    for (int round = 0; round < 30; ++round) {
        auto t0 = Clock::now();
        std::string error;
        ok = eng::Storage::Commit(folder.path, files, error) && ok;
        auto t1 = Clock::now();
        ok = PlainWriteSyncRename(folder.path, files) && ok;
        auto t2 = Clock::now();
        commit.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        plain.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    if (!ok) state.SkipWithError("a commit or a plain write failed");
    const double c = Median(commit), p = Median(plain);
    state.counters["game_us"] = game;
    state.counters["game_us_per_file"] = game / kFiles;
    state.counters["commit_us"] = c;
    state.counters["commit_us_per_file"] = c / kFiles;
    state.counters["plain_us"] = p;
    state.counters["plain_us_per_file"] = p / kFiles;
    state.counters["commit_vs_plain"] = p > 0 ? c / p : 0;
}
BENCHMARK(BM_SaveOnGameThread)->Unit(benchmark::kMicrosecond);

// A full save until it is on disk: the game thread's work plus the writer's commit.
void BM_SaveAllNineFiles(benchmark::State& state) {
    Folder folder;
    tarn::SaveData store;
    store.Load();
    const auto start = Clock::now();
    for (auto _ : state) {
        store.Save();
        benchmark::DoNotOptimize(store.WaitForSave());
    }
    state.counters["us_per_file"] = PerFile(start, state);
}
BENCHMARK(BM_SaveAllNineFiles)->Unit(benchmark::kMicrosecond);

void BM_LoadAllNineFiles(benchmark::State& state) {
    Folder folder;
    {
        tarn::SaveData first;
        first.Load();
        first.Save();
        first.WaitForSave();
    }
    const auto start = Clock::now();
    for (auto _ : state) {
        tarn::SaveData store;
        store.Load();
        benchmark::DoNotOptimize(store.playerData.get());
    }
    state.counters["us_per_file"] = PerFile(start, state);
}
BENCHMARK(BM_LoadAllNineFiles)->Unit(benchmark::kMicrosecond);

// The part of a save that is the game's own work: packing and encrypting the largest record.
void BM_PackAndEncryptPlayerRecord(benchmark::State& state) {
    tarn::SaveData::PlayerData player;
    for (auto _ : state) {
        std::vector<uint8_t> plain = tarn::SaveDataPacker::Pack(player);
        std::string iv;
        std::vector<uint8_t> cipher;
        tarn::SaveData::EncryptAes(plain, iv, cipher);
        benchmark::DoNotOptimize(cipher.data());
    }
}
BENCHMARK(BM_PackAndEncryptPlayerRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
