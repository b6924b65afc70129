// Memory over twenty outings in one process: the busiest outing (a tournament on the biggest course
// with two rivals who land their fish) loaded, played for a while headless with the real managers,
// back to the main menu, and again. The resident size
// after the first outing against after the twentieth (rss_first_MB, rss_last_MB) and the growth between them
// in percent (growth_pct); a cache keyed by something that changes, a log kept in memory or a pool
// never trimmed shows here as a steady climb.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/BenchData.h"
#include "bench/BenchStore.h"
#include "bench/BusiestOuting.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/fish/FishManager.h"

namespace {

const int kOutings = std::getenv("TARN_OUTINGS") ? std::max(2, std::atoi(std::getenv("TARN_OUTINGS"))) : 20;
constexpr int kOutingFrames = 30 * 20;  // twenty seconds of fishing at 30 frames a second
constexpr int kMenuFrames = 30 * 3;

// The process's resident size in kilobytes, from the kernel's status page (0 where there is none).
long ResidentKilobytes() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

void BM_TwentyOutingsMemory(benchmark::State& state) {
    for (auto _ : state) {
        tarn::bench::BenchDataFolder data;
        eng::Engine engine(data.HeadlessConfig());
        tarn::bench::StartAsReturningPlayer(engine, data.path());
        long first = 0, middle = 0, last = 0;
        int fish = 0;
        for (int outing = 1; outing <= kOutings; ++outing) {
            tarn::bench::SetUpBusiestTournament(tarn::GameManager::Instance());
            eng::SceneManager::LoadSceneImmediate("Game");
            engine.RunFrames(kOutingFrames);
            fish = tarn::FishManager::Instance()->FishCount();
            eng::SceneManager::LoadSceneImmediate("MainMenu");
            engine.RunFrames(kMenuFrames);
            const long rss = ResidentKilobytes();
            if (outing == 1) first = rss;
            if (outing == kOutings / 2) middle = rss;
            last = rss;
        }
        tarn::Utility::SetClock(nullptr);
        state.counters["rss_first_MB"] = double(first) / 1024.0;
        state.counters["rss_middle_MB"] = double(middle) / 1024.0;
        state.counters["rss_last_MB"] = double(last) / 1024.0;
        state.counters["fish"] = fish;  // of the last outing
        state.counters["growth_pct"] = first > 0 ? 100.0 * double(last - first) / double(first) : 0.0;
    }
}
BENCHMARK(BM_TwentyOutingsMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
