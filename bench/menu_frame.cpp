// One logic frame of each main screen of the menus, headless with the null renderer, on the embedded
// store as the game runs by default: the main menu, the free-fishing course select, the missions,
// the tournament lobby, the experience leaderboard, the profile, the options and the shop.
// Microseconds per frame, once the screen has opened and its fades and store calls are over, with
// whether the main menu itself or the tournament lobby was shown and the game manager's mode.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <thread>

#include "bench/BenchData.h"
#include "bench/BenchStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/online/NCMBEventManager.h"
#include "game/rankings/LeaderBoardIndexGUI.h"
#include "tests/support/OnceADayWindows.h"

namespace {

// Frames for a while of real time: the fades run on the frame clock, the store answers on its own,
// and the day's first visit's windows are answered as a player taps them away.
void RunMenuFramesFor(eng::Engine& engine, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (tarn::GameGUIManager::Find()) tarn::test::AnswerOnceADayWindow();
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void MeasureMenuFrame(benchmark::State& state, const std::function<void()>& open,
                      const char* scene = "MainMenu") {
    tarn::bench::BenchDataFolder data;
    eng::Engine engine(data.HeadlessConfig());
    tarn::bench::StartAsReturningPlayer(engine, data.path());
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
    // What the frame showed: the main menu itself, and the mode the game manager was in.
    const tarn::GameGUIManager* menus = tarn::GameGUIManager::Find();
    state.counters["main_menu_shown"] = menus && menus->IsMainMenuShown() ? 1 : 0;
    state.counters["status"] = double(int(tarn::GameManager::Instance()->GameStatus()));
    const tarn::TournamentGUI* lobby = menus ? menus->m_TournamentGUI.Get() : nullptr;
    state.counters["lobby_open"] = lobby && lobby->IsOpen() ? 1 : 0;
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
    MeasureMenuFrame(state, [] {
        // A player who has been in today's lobby already: no new day's notice comes first.
        tarn::GameManager::Instance()->OldDay = tarn::NCMBEventManager::EventCourseDay();
        MainMenu()->openTournamentGUI();
    });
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
