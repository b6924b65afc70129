// A versus mission's standings board drawn for real in the middle of a swap: the rival who has just
// taken the lead slides past the player's row; then the versus list in its pause view. The pictures
// (standings_swap_jp/en.png, versus_log_jp/en.png) are written to the test build folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/hud/CommonGUI.h"
#include "game/language/LanguageManager.h"
#include "game/modes/BattleMissionLogGUI.h"
#include "game/modes/MissionMoveGUI.h"
#include "game/scenes/GameScenes.h"
#include "tests/window/WindowFixture.h"

namespace {

class StandingsBoardView : public tarn::test::WindowFixture {};

TEST_F(StandingsBoardView, ARivalSlidesPastThePlayerAndTheListShowsTheStandingsInBothLanguages) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    for (const auto& [language, file] :
         {std::pair{tarn::SystemLanguage::Japanese, "jp"}, std::pair{tarn::SystemLanguage::English, "en"}}) {
        tarn::LanguageManager::Instance().SetLanguage(language);
        tarn::GameManager* gm = tarn::GameManager::Instance();
        gm->GameStatus(tarn::GameManager::GameStatusNum::Mission);
        gm->setCourseType(tarn::CourseType::ThunderLake);
        gm->InitRankArray();
        tarn::MissionInfoTbl::MissionInfo mission;
        mission.missionType = tarn::GameManager::MissionType::VS_Mission;
        mission.conditionType = tarn::GameManager::ConditionType::VS_MaxWeight;
        mission.startTimeHour = 9;
        mission.endTimeHour = 12;
        mission.npcDataNum = {{0, -7.0f, -16.0f, 205.0f}, {1, 8.0f, -22.0f, 160.0f}};
        for (auto& table : gm->m_MissionInfo) table.rows = {mission};
        gm->SetmissionInfo();
        eng::SceneManager::LoadSceneImmediate("Game");
        Step(75);
        auto* board = tarn::MissionMoveGUI::Instance();
        ASSERT_TRUE(board->IsLive());
        // Rival 2 takes the lead from third place.
        gm->m_MissionRankingOld() = {0, 1, 2};
        gm->m_MissionRanking() = {2, 0, 1};
        Step(24);  // out to the right, then most of the way up
        ASSERT_TRUE(board->IsAnimetion());
        EXPECT_GT(board->m_MissionMove[2]->transform()->localPosition().x, 1.0f)
            << "the climber is out right";
        tarn::test::Picture(std::string("standings_swap_") + file + ".png");
        Step();
        // The catch-log button opens the versus list in its pause view.
        Step(60);
        tarn::CommonGUI::Instance()->OpenFishLog();
        Step(2);
        auto* log = tarn::CommonGUI::Instance()->m_BattleMissionLogGUI.Get();
        ASSERT_NE(log, nullptr);
        EXPECT_TRUE(log->IsOpened());
        tarn::test::Picture(std::string("versus_log_") + file + ".png");
        Step();
        log->CloseBattleMissionLog();
    }
    tarn::LanguageManager::Instance().SetLanguage(tarn::SystemLanguage::Japanese);
}

}  // namespace
