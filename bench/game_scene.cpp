// Building the "Game" scene of the biggest course: scenery, grass, sky, cameras, HUD, and the fish
// placement with every fishing point's population, up to the frame the placement has come.
// Milliseconds each; the models are in the resource cache after the first outing, as in play.
#include <benchmark/benchmark.h>

#include "bench/BenchData.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/fish/FishManager.h"
#include "game/scenes/GameScenes.h"

namespace {

void BM_BuildGameSceneBiggestCourse(benchmark::State& state) {
    tarn::bench::BenchDataFolder data;
    eng::Engine engine(data.Config());
    // The placement reseeds from the time of day: one fixed time (10:00), the same population every run.
    tarn::Utility::SetClock([] { return 36000000; });
    tarn::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Game");  // the persistent managers and the cache
    engine.Step();
    tarn::GameManager* gm = tarn::GameManager::Instance();
    gm->GameStatus(tarn::GameManager::GameStatusNum::FreeFishing);
    gm->setCourseType(tarn::CourseType::SouthWetland);  // the most fishing points
    int fish = 0;
    for (auto _ : state) {
        eng::SceneManager::LoadSceneImmediate("Game");
        engine.Step();  // the start steps
        engine.Step();  // the placement's frame
        state.PauseTiming();
        fish = tarn::FishManager::Instance()->FishCount();
        state.ResumeTiming();
    }
    tarn::Utility::SetClock(nullptr);
    state.counters["fish"] = fish;
}
BENCHMARK(BM_BuildGameSceneBiggestCourse)->Unit(benchmark::kMillisecond);

}  // namespace
