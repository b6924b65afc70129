// One logic frame of the busiest outing, headless: a tournament on the course with the most fishing
// points, with its two rivals, every fish of the placement, the lure and line, the cameras and the
// HUD, on a fixed seed. Microseconds per frame, frames per second (items/s) and the object counts,
// with the number of fish whose pose the frame wrote (the rest no camera sees, or only in the fog);
// beside it the same frame with every fish posed every frame, as before the fish's sight.
#include <benchmark/benchmark.h>

#include "bench/BenchData.h"
#include "bench/BusiestOuting.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/fish/Fish.h"
#include "game/fish/FishAnimController.h"
#include "game/fish/FishManager.h"
#include "game/fish/FishSight.h"
#include "game/rivals/NonPlayerCharacter.h"
#include "game/scenes/GameScenes.h"

namespace {

// The fish of the last frame by how often their pose is written, and how many were written.
void CountPoses(benchmark::State& state) {
    int posed = 0, everyFrame = 0, inFog = 0, unseen = 0;
    for (const eng::Ref<tarn::Fish>& fish : tarn::FishManager::Instance()->FishList()) {
        const tarn::FishAnimController* anim = fish ? fish->AnimController() : nullptr;
        const eng::Animator* animator = anim ? anim->m_Animator.Get() : nullptr;
        if (!animator || !animator->isActiveAndEnabled()) continue;
        posed += animator->poseWritten() ? 1 : 0;
        const float interval = animator->poseInterval();
        (interval == 0.0f ? everyFrame : interval == tarn::FishSight::Unseen ? unseen : inFog)++;
    }
    state.counters["posed"] = posed;
    state.counters["every_frame"] = everyFrame;
    state.counters["in_fog"] = inFog;
    state.counters["unseen"] = unseen;
}

void MeasureBusiestOuting(benchmark::State& state, bool sight) {
    tarn::bench::BenchDataFolder data;
    eng::Engine engine(data.HeadlessConfig());
    // The placement reseeds from the time of day: one fixed time (10:00), the same outing every run.
    tarn::Utility::SetClock([] { return 36000000; });
    tarn::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Game");  // the persistent managers
    engine.Step();
    tarn::bench::SetUpBusiestTournament(tarn::GameManager::Instance());
    eng::SceneManager::LoadSceneImmediate("Game");
    engine.RunFrames(90);  // the placement, the rivals' set-up and the opening fades
    if (!sight) tarn::FishManager::Instance()->GetComponent<tarn::FishSight>()->set_enabled(false);
    engine.Step();
    for (auto _ : state) engine.Step();
    CountPoses(state);
    tarn::Utility::SetClock(nullptr);
    state.SetItemsProcessed(state.iterations());
    state.counters["fish"] = double(tarn::FishManager::Instance()->FishCount());
    state.counters["rivals"] = double(eng::FindObjectsOfType<tarn::NonPlayerCharacter>().size());
    state.counters["objects"] = double(eng::FindObjectsOfType<eng::Transform>().size());
}
void BM_BusiestOutingFrame(benchmark::State& state) {
    MeasureBusiestOuting(state, true);
}
void BM_BusiestOutingFrameEveryPose(benchmark::State& state) {
    MeasureBusiestOuting(state, false);
}
BENCHMARK(BM_BusiestOutingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusiestOutingFrameEveryPose)->Unit(benchmark::kMicrosecond);

}  // namespace
