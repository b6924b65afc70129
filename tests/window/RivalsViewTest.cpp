// A versus mission drawn for real from the boat camera: two rival boats ahead fishing, each with its
// name label over it. The picture is written to rivals.png in the test build folder.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "game/core/GameManager.h"
#include "game/rivals/NonPlayerCharacter.h"
#include "game/scenes/GameScenes.h"
#include "tests/window/WindowFixture.h"

namespace {

class RivalsView : public tarn::test::WindowFixture {};

TEST_F(RivalsView, TwoRivalBoatsFishingWithTheirNameLabels) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    tarn::GameManager* gm = tarn::GameManager::Instance();
    gm->GameStatus(tarn::GameManager::GameStatusNum::Mission);
    gm->setCourseType(tarn::CourseType::ThunderLake);
    tarn::MissionInfoTbl::MissionInfo mission;
    mission.missionType = tarn::GameManager::MissionType::VS_Mission;
    mission.startTimeHour = 9;
    // Ahead of the angler, who faces the bow (-z).
    mission.npcDataNum = {{0, -7.0f, -16.0f, 205.0f}, {1, 8.0f, -22.0f, 160.0f}};
    for (auto& table : gm->m_MissionInfo) table.rows = {mission};
    gm->SetmissionInfo();
    eng::SceneManager::LoadSceneImmediate("Game");
    Step(75);  // the placement, the fade-in and the rivals' first casts
    std::vector<tarn::NonPlayerCharacter*> rivals = eng::FindObjectsOfType<tarn::NonPlayerCharacter>();
    ASSERT_EQ(rivals.size(), 2u);
    for (auto* npc : rivals) {
        ASSERT_NE(npc->NameLabel(), nullptr);
        EXPECT_TRUE(npc->NameLabel()->activeSelf()) << "rival " << npc->Id << "'s label";
        EXPECT_NE(npc->State(), tarn::NonPlayerCharacter::StateType::Init);
    }
    tarn::test::Picture("rivals.png");
    Step();
    const eng::Image frame = eng::RenderSystem::ReadScreen();
    ASSERT_TRUE(frame.valid());
    // The labels' dark blue plates stand out against sky and water in the upper half.
    int plate = 0;
    for (int y = kHeight / 2; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const eng::Color32 c = At(frame, x, y);
            plate += c.b > 90 && c.b < 200 && c.r < 60 && c.g < 110;
        }
    EXPECT_GT(plate, 40) << "label plate pixels";
}

}  // namespace
