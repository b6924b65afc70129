// The result panel's booking of a landed fish re-evaluates a versus mission's standings: the
// player overtakes a rival by the catches the panel counts, not by every fish landed.
#include <gtest/gtest.h>

#include <array>

#include "game/rivals/NPCManager.h"
#include "tests/support/CatchFixture.h"

namespace {

using tarn::FishType;
using Size = tarn::SchoolChild::SizeType;
using Condition = tarn::GameManager::ConditionType;
using Slots = std::array<int, 3>;

class StandingsBookkeeping : public tarn::test::CatchFixture {};

TEST_F(StandingsBookkeeping, EachBookedCatchReordersTheStandings) {
    gm()->InitRankArray();
    EnterMode(Status::Mission, tarn::CourseType::ThunderLake, [] {
        Mission([](tarn::MissionInfoTbl::MissionInfo& m) {
            m.missionType = tarn::GameManager::MissionType::VS_Mission;
            m.conditionType = Condition::VS_FishNum;
            m.necessaryFishWeight = 400;
            m.npcDataNum = {{0, 0, 30, 0}};
        });
    });
    tarn::NPCManager::Instance()->SetGetFish(0, {FishType::LargeMouthBass, 0, 600, 30});
    // A 300 g fish is below the mission's 400 g: booked, not counted, and the rival stays first.
    Land(Landed(FishType::LargeMouthBass, Size::Small, 300, 25));
    EXPECT_EQ(gm()->m_MissionRanking(), (Slots{1, 0, -1}));
    landing()->CastingReturn();
    // One each: the rival's heavier fish keeps it ahead.
    Land(Landed(FishType::LargeMouthBass, Size::Middle, 550, 35));
    EXPECT_EQ(gm()->m_MissionRanking(), (Slots{1, 0, -1}));
    landing()->CastingReturn();
    Land(Landed(FishType::Carp, Size::Middle, 900, 40));
    EXPECT_EQ(gm()->m_MissionRanking(), (Slots{0, 1, -1}));
    EXPECT_EQ(gm()->m_MissionRankingOld(), (Slots{1, 0, -1}));
    EXPECT_TRUE(gm()->UpdateMissionRanking()) << "two counted catches against one";
}

}  // namespace
