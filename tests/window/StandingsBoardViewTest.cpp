// A versus mission's standings board drawn for real in the middle of a swap: the rival who has just
// taken the lead slides past the player's row. The pictures (one per language) are written to
// standings_swap_jp.png and standings_swap_en.png in the test build folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "game/core/GameManager.h"
#include "game/language/LanguageManager.h"
#include "game/modes/MissionMoveGUI.h"
#include "game/scenes/GameScenes.h"
#include "tests/window/WindowFixture.h"

namespace {

class StandingsBoardView : public tarn::test::WindowFixture {};

TEST_F(StandingsBoardView, ARivalSlidesPastThePlayerInBothLanguages) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    for (const auto& [language, file] : {std::pair{tarn::SystemLanguage::Japanese, "standings_swap_jp.png"},
                                         std::pair{tarn::SystemLanguage::English, "standings_swap_en.png"}}) {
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
        eng::RenderSystem::CaptureScreenshot(std::string(TARN_TEST_BINARY_DIR) + "/" + file);
        Step();
    }
    tarn::LanguageManager::Instance().SetLanguage(tarn::SystemLanguage::Japanese);
}

}  // namespace
