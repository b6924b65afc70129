// The game's own scenes drawn in a window at 1280 x 720, as a player meets them: the outing (as
// `tarn --start-scene Game` opens it), the first outing's lesson, the title, the main menu and the
// shop. Frames per second (fps) and milliseconds per frame, logic and drawing together, measured
// after the scene's opening fades; the time of day the placement reseeds from is fixed.
// Run it under a display: xvfb-run -a -s "-screen 0 1280x720x24" build/bench/draw_scenes
#include <benchmark/benchmark.h>

#include <string>

#include "bench/window/FrameBench.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/scenes/GameScenes.h"

namespace {

constexpr int kWarmFrames = 90;  // three seconds: the placement and the opening fades

void RunScene(benchmark::State& state, bool window, const std::string& scene, bool lesson = false) {
    tarn::Utility::SetClock([] { return 36000000; });  // 10:00
    tarn::bench::MeasureFrames(
        state, window,
        [&] {
            tarn::RegisterGameScenes();
            if (lesson) {
                tarn::GameManager* gm = tarn::GameManager::Instance();
                gm->GameStatus(tarn::GameManager::GameStatusNum::Tutorial);
                gm->setCourseType(tarn::CourseType::ThunderLake);
                gm->IsTutorialStartFlag = true;
            }
            eng::SceneManager::LoadSceneImmediate(scene);
        },
        kWarmFrames);
    tarn::Utility::SetClock(nullptr);
}

void BM_OutingWindow(benchmark::State& state) {
    RunScene(state, true, "Game");
}
void BM_OutingLogicOnly(benchmark::State& state) {
    RunScene(state, false, "Game");
}
void BM_LessonWindow(benchmark::State& state) {
    RunScene(state, true, "Game", true);
}
void BM_TitleWindow(benchmark::State& state) {
    RunScene(state, true, "Title");
}
void BM_MainMenuWindow(benchmark::State& state) {
    RunScene(state, true, "MainMenu");
}
void BM_ShopWindow(benchmark::State& state) {
    RunScene(state, true, "Shop");
}
BENCHMARK(BM_OutingWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OutingLogicOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LessonWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TitleWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MainMenuWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShopWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
