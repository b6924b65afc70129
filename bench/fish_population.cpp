// The biggest course's fish: generating its whole population (every fishing point rolls and spawns
// its fish), and one frame of every school of that course swimming (each fish moves, then casts its
// avoidance rays). The game reseeds its generator from the time of day; here that clock is fixed, so
// each argument is one repeatable population, reported as the fish count and the cost per fish.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/fish/FishManager.h"
#include "game/outing/LakeBottom.h"
#include "game/outing/StageFlow.h"

namespace {

constexpr const char* kBiggest = "SouthWetland";  // the most fishing points
constexpr int kCourse = 4;

// Times of day (milliseconds) whose populations run from 25 fish to 207, the largest found in a
// scan of the day.
void Populations(benchmark::internal::Benchmark* b) {
    for (int clock : {53000, 163000, 8000, 25000, 2000}) b->Arg(clock);
}

void Prepare(int64_t clock) {
    tarn::Utility::SetClock([clock] { return int(clock); });
    tarn::GameManager* gm = tarn::GameManager::Instance();
    gm->GameStatus(tarn::GameManager::GameStatusNum::FreeFishing);
    gm->setCourseType(tarn::CourseType(kCourse));
    tarn::GameManager::FreeFishingInfo outing;
    outing.season = tarn::GameManager::Season::Summer;
    gm->SetFreeFishingInfo(outing);
    gm->PlayerLV(20);
    tarn::LakeBottom::Create(kBiggest);
    tarn::StageFlow::Instance()->setWaterTemperature(tarn::StageFlow::BaseWaterTemperature(kCourse, 1, 1));
}

void PerFish(benchmark::State& state, int fish) {
    state.counters["fish"] = fish;
    state.counters["per_fish"] = benchmark::Counter(
        double(fish), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_GeneratePopulation(benchmark::State& state) {
    int fish = 0;
    tarn::bench::BenchDataFolder data;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<eng::Engine>(data.Config());
        Prepare(state.range(0));
        state.ResumeTiming();
        tarn::StageFlow::Instance()->LoadFishPlacement(kBiggest);
        state.PauseTiming();
        fish = tarn::FishManager::Instance()->FishCount();
        engine.reset();
        state.ResumeTiming();
    }
    tarn::Utility::SetClock(nullptr);
    PerFish(state, fish);
}
BENCHMARK(BM_GeneratePopulation)->Apply(Populations)->Unit(benchmark::kMicrosecond);

void BM_SchoolsSwimOneFrame(benchmark::State& state) {
    tarn::bench::BenchDataFolder data;
    eng::Engine engine(data.Config());
    Prepare(state.range(0));
    tarn::StageFlow::Instance()->LoadFishPlacement(kBiggest);
    engine.Step();  // the fish's creation steps
    for (int i = 0; i < 30; ++i) engine.Step();
    for (auto _ : state) engine.Step();
    tarn::Utility::SetClock(nullptr);
    PerFish(state, tarn::FishManager::Instance()->FishCount());
}
BENCHMARK(BM_SchoolsSwimOneFrame)->Apply(Populations)->Unit(benchmark::kMicrosecond);

}  // namespace
