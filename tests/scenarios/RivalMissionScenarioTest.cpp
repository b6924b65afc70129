// A versus speed-fishing mission against two rivals played to its end: the rivals cast, hook, fight
// their fish in, announce them in the standings rows and log them, until the first to two fish shows
// the mission-failed sign.
#include <gtest/gtest.h>

#include "game/hud/NpcGetFishIconGUI.h"
#include "game/modes/MissionMoveGUI.h"
#include "tests/support/RivalsFixture.h"

namespace {

class RivalMission : public tarn::test::RivalsFixture {};

TEST_F(RivalMission, TwoRivalsFishUntilOneReachesTheGoal) {
    MissionSetUp m;
    m.condition = Condition::VS_SpeedFishingNum;
    m.necessaryFishNum = 2;
    m.necessaryFishWeight = 100;
    m.necessaryFishLength = 20;
    m.keeperCm = 25;
    // Rival 0 bites at every roll; rival 1 never does. Both behind the player, out of its view.
    m.entries = {{0, -10.0f, -40.0f, 180.0f}, {1, 10.0f, -40.0f, 180.0f}};
    EnterMission(m, {Row(100, 0, 6.0f), Row(0, 0, 6.0f)});
    SetFish(500.0f, 30.0f);
    auto rivals = Rivals();
    ASSERT_EQ(rivals.size(), 2u);
    auto* manager = tarn::NPCManager::Instance();
    bool iconSeen = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            iconSeen |= tarn::NpcGetFishIconGUI::Instance()->AnimationFlag();
            return manager->mMissionFailed->activeSelf();
        },
        120.0f))
        << "rival 0 has " << manager->getFishNum(0);
    EXPECT_EQ(manager->getFishNum(0), 2);
    EXPECT_EQ(manager->getFishNum(1), 0);
    EXPECT_TRUE(iconSeen);
    EXPECT_GE(tarn::MissionMoveGUI::Instance()->UpdateCount(), 2)
        << "each counted catch asked for new standings";
    EXPECT_FLOAT_EQ(manager->getTotalWeight(0), 1000.0f);
    // The losing rival kept fishing all along, without a bite.
    EXPECT_NE(rivals[1]->State(), tarn::NonPlayerCharacter::StateType::Fight);
    EXPECT_GT(flow()->getGameTime(), 0.0f);
}

}  // namespace
