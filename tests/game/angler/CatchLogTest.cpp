// The outing's catch log: newest first, keepers only in the aggregates, ties keep the first, the top
// three, the kind flags, the asked-for kind and the combo's top.
#include <gtest/gtest.h>

#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using tarn::FishType;
using tarn::PlayerManager;
using Entry = PlayerManager::PlayerGetFishList;

// Gives each test a PlayerManager of its own, whose log starts empty. Catches go in through
// SetGetFish, and the tests pass rising game times so that the order of landing is known.
class CatchLogTest : public tarn::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        pm = eng::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    }
    // A catch is a keeper unless the last argument says otherwise; that flag decides whether the
    // aggregates see it.
    void Add(FishType type, float weight, float length, float gameTime, bool keeper = true) {
        Entry e;
        e.fishType = type;
        e.weight = weight;
        e.length = length;
        e.gameTime = gameTime;
        e.smallOrMore = keeper;
        pm->SetGetFish(e);
    }
    PlayerManager* pm = nullptr;
};

TEST_F(CatchLogTest, AnEmptyLogAnswersZero) {
    EXPECT_EQ(pm->getFishNum(), 0);
    EXPECT_EQ(pm->getTotalWeight(), 0.0f);
    EXPECT_EQ(pm->getMaxWeight(), 0.0f);
    EXPECT_EQ(pm->getMaxWeightOfLength(), 0.0f);
    EXPECT_EQ(pm->getTournamentTotalWeightTop3(), 0.0f);
}

TEST_F(CatchLogTest, AggregatesCountKeepersOnly) {
    const FishType B = FishType::LargeMouthBass, S = FishType::SmallMouthBass, G = FishType::BlueGill;
    Add(B, 900, 40, 1.0f);
    Add(S, 1200, 38, 2.0f);
    Add(G, 300, 20, 3.0f);
    Add(B, 5000, 60, 4.0f, false);  // short of the keeper size: in the log, in no aggregate
    Add(B, 700, 45, 5.0f);
    // Counts are turned into floats so that they can share one table with weights and lengths.
    struct Case {
        const char* what;
        float got, want;
    };
    // The keepers weigh 900, 1200, 300 and 700 g. Two reach 800 g, and the bass make 900 + 700 =
    // 1600. The longest keeper is the 45 cm bass of 700 g, not the heaviest fish. Counting the
    // 5000 g bass would change most of these answers.
    const Case kCases[] = {
        {"count", float(pm->getFishNum()), 4},
        {"count >= 800 g", float(pm->getFishNum(800.0f)), 2},
        {"bass count", float(pm->getFishNum(B)), 2},
        {"bass >= 800 g", float(pm->getFishNum(B, 800.0f)), 1},
        {"total", pm->getTotalWeight(), 900 + 1200 + 300 + 700},
        {"bass total", pm->getTotalWeight(B), 1600},
        {"max weight", pm->getMaxWeight(), 1200},
        {"bass max weight", pm->getMaxWeight(B), 900},
        {"max length", pm->getMaxLength(), 45},
        {"weight of the longest", pm->getMaxWeightOfLength(), 700},
        {"bluegill weight of the longest", pm->getTournamentMaxWeightOfLength(G), 300},
        {"catfish max", pm->getMaxWeight(FishType::Catfish), 0},
    };
    for (const Case& c : kCases) EXPECT_EQ(c.got, c.want) << c.what;
    // The list itself still holds all five catches, including the one that is no keeper.
    EXPECT_EQ(pm->getFishList().size(), 5u);
}

TEST_F(CatchLogTest, NewestFirstTiesKeepTheFirstAndTopThree) {
    const FishType B = FishType::LargeMouthBass;
    Add(B, 800, 42, 1.0f);
    Add(B, 600, 42, 2.0f);  // as long as the first: newest first, so this one is met first
    Add(B, 1000, 30, 3.0f);
    Add(B, 900, 35, 4.0f);
    EXPECT_EQ(pm->getFishList().front().gameTime, 4.0f);
    // The two 42 cm fish tie and the first one met wins. Newest first, that is the 600 g fish,
    // landed second.
    EXPECT_EQ(pm->getMaxWeightOfLength(), 600.0f);
    // The 600 g fish is the one left out. The call also reorders the log by weight, so the order
    // of this check and the next matters.
    EXPECT_EQ(pm->getTournamentTotalWeightTop3(), 1000.0f + 900 + 800);
    // By weight, the 800 g fish now comes before the 600 g one, so the same tie goes the other
    // way.
    EXPECT_EQ(pm->getMaxWeightOfLength(), 800.0f) << "the log is heaviest first after the top three";
    // Asking for the list puts it back to newest first, although the call before left it sorted by
    // weight. Code that relies on the order should therefore fetch the list again after a
    // top-three query.
    const auto& log = pm->getFishList();
    for (size_t i = 1; i < log.size(); ++i) EXPECT_GT(log[i - 1].gameTime, log[i].gameTime);
    EXPECT_EQ(pm->getTournamentTotalWeightTop3(FishType::BlueGill), 0.0f);
}

TEST_F(CatchLogTest, KindFlagsAndTheCombo) {
    // Kinds 0, 3 and 12 are counted. The second 3 finds its flag already set, and 13 and -1 lie
    // outside the range and are ignored.
    for (int kind : {0, 3, 3, 12, 13, -1}) pm->setFishKind(kind);
    EXPECT_EQ(pm->getFishKindNum(), 3);
    // The combo stops at 99, so the last 21 of the 120 calls change nothing.
    for (int i = 0; i < 120; ++i) pm->AddCombo();
    EXPECT_EQ(pm->ComboNum(), 99);
}

TEST_F(CatchLogTest, TheAskedForKindByMode) {
    using Status = tarn::GameManager::GameStatusNum;
    tarn::GameManager* gm = tarn::GameManager::Instance();
    struct Case {
        Status mode;
        FishType target, caught;
        bool designated;
    };
    // In a tournament either black bass answers for the other, while other kinds must match
    // exactly. A mission wants the exact kind even among bass. Any accepts each kind tried, and
    // free fishing accepts a catfish though the target is a bass.
    const Case kCases[] = {
        {Status::Tournament, FishType::LargeMouthBass, FishType::SmallMouthBass, true},
        {Status::Tournament, FishType::SmallMouthBass, FishType::LargeMouthBass, true},
        {Status::Tournament, FishType::LargeMouthBass, FishType::BlueGill, false},
        {Status::Tournament, FishType::Catfish, FishType::Catfish, true},
        {Status::Tournament, FishType::Any, FishType::BlueGill, true},
        {Status::Mission, FishType::LargeMouthBass, FishType::SmallMouthBass, false},
        {Status::Mission, FishType::Any, FishType::Catfish, true},
        {Status::FreeFishing, FishType::LargeMouthBass, FishType::Catfish, true},
    };
    for (const Case& c : kCases) {
        gm->GameStatus(c.mode);
        // Tournament and mission get the same target in every case, so the mode alone decides
        // which rule applies.
        tarn::TournamentDataTbl::TournamentData day;
        day.target = c.target;
        gm->m_TournamentDataTbl.rows = {day};
        gm->SetTournamentData(0, 0);
        tarn::MissionInfoTbl::MissionInfo mission;
        mission.targetFishName = c.target;
        // Each mission table gets the same single row, so the target does not depend on which
        // table is chosen. The rows must be filled before SetmissionInfo() is called.
        for (auto& table : gm->m_MissionInfo) table.rows = {mission};
        gm->SetmissionInfo();
        EXPECT_EQ(PlayerManager::IsDesignationKind(c.caught), c.designated)
            << int(c.mode) << " " << int(c.target) << " " << int(c.caught);
    }
}

}  // namespace
