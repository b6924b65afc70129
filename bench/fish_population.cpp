// The biggest course's fish: generating its whole population (every fishing point rolls and spawns
// its fish), and one frame of every school of that course swimming. Microseconds each.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/fish/FishManager.h"
#include "game/outing/LakeBottom.h"
#include "game/outing/StageFlow.h"

namespace {

constexpr const char* kBiggest = "SouthWetland";  // the most fishing points
constexpr int kCourse = 4;

void Prepare() {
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

void BM_GeneratePopulation(benchmark::State& state) {
    int fish = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<eng::Engine>();
        Prepare();
        state.ResumeTiming();
        tarn::StageFlow::Instance()->LoadFishPlacement(kBiggest);
        state.PauseTiming();
        fish = tarn::FishManager::Instance()->FishCount();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["fish"] = fish;
}
BENCHMARK(BM_GeneratePopulation)->Unit(benchmark::kMicrosecond);

void BM_SchoolsSwimOneFrame(benchmark::State& state) {
    eng::Engine engine;
    Prepare();
    tarn::StageFlow::Instance()->LoadFishPlacement(kBiggest);
    engine.Step();  // the fish's creation steps
    for (int i = 0; i < 30; ++i) engine.Step();
    for (auto _ : state) engine.Step();
    state.counters["fish"] = tarn::FishManager::Instance()->FishCount();
}
BENCHMARK(BM_SchoolsSwimOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
