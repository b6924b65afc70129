// A leaderboard of 25 records (20 rows drawn, the own row, the title) over the main menu, in a
// window at 1280 x 720, against the main menu alone: what the board adds to a frame, which must
// stay within the 33 ms of a frame at 30 per second.
// Run it under a display: xvfb-run -a -s "-screen 0 1280x720x24" build/bench/draw_boards
#include <benchmark/benchmark.h>

#include "bench/window/BoardRows.h"
#include "bench/window/FrameBench.h"
#include "engine/core/SceneManager.h"
#include "game/core/Utility.h"
#include "game/menus/GameGUIManager.h"
#include "game/rankings/LeaderBoardIndexGUI.h"
#include "game/rankings/TournamentRankingMaxLengthGUI.h"
#include "game/scenes/GameScenes.h"

namespace {

constexpr int kBoardWarmFrames = 90;  // the menu's opening fade
constexpr int kBoardDay = 25;         // tournament 5 of cycle 2

void RunBoard(benchmark::State& state, bool board) {
    tarn::Utility::SetClock([] { return 36000000; });  // 10:00
    tarn::bench::MeasureFrames(
        state, true,
        [&] {
            tarn::RegisterGameScenes();
            eng::SceneManager::LoadSceneImmediate("MainMenu");
            if (!board) return;
            tarn::bench::FillTournamentBoard25();
            auto* index = tarn::GameGUIManager::Instance()
                              ->m_LeaderBoardIndexGUI->GetComponent<tarn::LeaderBoardIndexGUI>();
            index->mTournamentBoards.maxLength->OpenTournamentRankingMaxLength(
                tarn::LeaderBoardGUI::OpenType::PauseState, kBoardDay);
        },
        kBoardWarmFrames);
    tarn::Utility::SetClock(nullptr);
}

void BM_MainMenuAloneWindow(benchmark::State& state) {
    RunBoard(state, false);
}
void BM_LeaderBoard25Window(benchmark::State& state) {
    RunBoard(state, true);
}

}  // namespace

BENCHMARK(BM_MainMenuAloneWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LeaderBoard25Window)->Unit(benchmark::kMillisecond)->UseRealTime();
