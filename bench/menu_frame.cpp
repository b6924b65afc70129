// One logic frame of each main screen of the menus, headless with the null renderer, on the embedded
// store as the game runs by default: the main menu, the free-fishing course select, the missions,
// the tournament lobby, the experience leaderboard, the profile, the options and the shop.
// Microseconds per frame, once the screen has opened and its fades and store calls are over.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "bench/BenchData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/net/Backend.h"
#include "engine/net/Installation.h"
#include "engine/net/SqliteBackend.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/online/BackendSchema.h"
#include "game/rankings/LeaderBoardIndexGUI.h"
#include "game/scenes/GameScenes.h"

namespace {

void InstallMenuBenchStore(const std::string& folder) {
    eng::net::SqliteBackend::Options o;
    o.path = folder + "/backend.db";
    o.installation = eng::net::LoadOrCreateInstallationId(folder);
    o.seed = [] { return tarn::BackendSchema::SeedRecords(); };
    eng::net::Net::Install(std::make_shared<eng::net::SqliteBackend>(tarn::BackendSchema::Schema(), o));
}

// Frames for a while of real time: the fades run on the frame clock, the store answers on its own.
void RunMenuFramesFor(eng::Engine& engine, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void MeasureMenuFrame(benchmark::State& state, const std::function<void()>& open,
                      const char* scene = "MainMenu") {
    tarn::bench::BenchDataFolder data;
    eng::EngineConfig config = data.Config();
    config.headless = true;
    config.seed = 1;
    eng::Engine engine(config);
    tarn::Utility::SetClock([] { return 36000000; });  // 10:00
    InstallMenuBenchStore(data.path());
    tarn::RegisterGameScenes();
    eng::SceneManager::LoadSceneImmediate("Title");
    engine.Step();
    // A player past the first launch, as on every day but the first.
    tarn::GameManager::Instance()->PlayerData().FirstStart(true);
    eng::SceneManager::LoadSceneImmediate(scene);
    RunMenuFramesFor(engine, 1.5);
    if (open) {
        open();
        RunMenuFramesFor(engine, 1.5);
    }
    for (auto _ : state) engine.Step();
    tarn::Utility::SetClock(nullptr);
    state.SetItemsProcessed(state.iterations());
    state.counters["objects"] = double(eng::FindObjectsOfType<eng::Transform>().size());
}

tarn::GameGUIManager* Menus() {
    return tarn::GameGUIManager::Instance();
}
tarn::MainMenuGUI* MainMenu() {
    return Menus()->mMainMenuGUI.Get();
}

void BM_MainMenuFrame(benchmark::State& state) {
    MeasureMenuFrame(state, nullptr);
}
void BM_CourseSelectFrame(benchmark::State& state) {
    MeasureMenuFrame(state, [] { Menus()->TouchFreeFishing(); });
}
void BM_MissionsFrame(benchmark::State& state) {
    MeasureMenuFrame(state, [] { Menus()->TouchMission(); });
}
void BM_TournamentLobbyFrame(benchmark::State& state) {
    MeasureMenuFrame(state, [] { MainMenu()->openTournamentGUI(); });
}
void BM_LeaderBoardFrame(benchmark::State& state) {
    MeasureMenuFrame(state, [] {
        Menus()->TouchLeaderBoardIcon();
        eng::GameObject* index = Menus()->m_LeaderBoardIndexGUI.Get();
        if (auto* boards = index ? index->GetComponentInChildren<tarn::LeaderBoardIndexGUI>(true) : nullptr)
            boards->OpenExpRanking();
    });
}
void BM_ProfileFrame(benchmark::State& state) {
    MeasureMenuFrame(state, [] { MainMenu()->openProfileGUI(); });
}
void BM_OptionsFrame(benchmark::State& state) {
    MeasureMenuFrame(state, [] { MainMenu()->openOptionGUI(); });
}
void BM_ShopFrame(benchmark::State& state) {
    MeasureMenuFrame(state, nullptr, "Shop");
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CourseSelectFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MissionsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TournamentLobbyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeaderBoardFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProfileFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OptionsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
