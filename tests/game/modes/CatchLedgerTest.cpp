// The catch ledger on its own: a catch booked without the result panel, every event kind's row of
// the score table, and the tournament replay's level graded by the cycle the outing was entered
// for. Coins and experience per size class are 100/50/12.5/5 and 40/20/10/5 for every kind.
#include <gtest/gtest.h>

#include "game/modes/CatchLedger.h"
#include "game/online/NCMBEventManager.h"
#include "tests/support/CatchFixture.h"

namespace {

using tarn::CatchLedger;
using tarn::CatchRecord;
using tarn::FishType;
using LedgerSize = tarn::SchoolChild::SizeType;
using LedgerMissionType = tarn::GameManager::MissionType;

class CatchLedgerBooks : public tarn::test::CatchFixture {
  protected:
    // A catch as the panel hands it over, paid at its size class by the fixture's table.
    static CatchRecord Caught(FishType kind, LedgerSize size, float grams, float centimetres) {
        CatchRecord record;
        record.kind = kind;
        record.size = int(size);
        record.weight = grams;
        record.length = centimetres;
        record.coin = kCoins[int(size)];
        record.exp = kExp[int(size)];
        return record;
    }
    static void Beginner() {
        gm()->PlayerLV(10);
        gm()->PlayerEXP(0);
    }
};

TEST_F(CatchLedgerBooks, ACatchIsBookedWithoutThePanel) {
    EnterMode(Status::FreeFishing, tarn::CourseType::CircleLake);
    Beginner();
    gm()->setMaxWeight(int(FishType::Pike), 900.0f);
    gm()->setMaxLength(int(FishType::Pike), 70.0f);
    for (int slot = 0; slot < 5; ++slot) gm()->setFishFlag(1, slot, false);
    const int money = gm()->PlayerMoney();
    CatchLedger::ReplayTally tally;

    const CatchLedger::Booking booking =
        CatchLedger::Book(Caught(FishType::Pike, LedgerSize::Big, 1500.0f, 60.0f), tally);

    EXPECT_TRUE(booking.paid);
    EXPECT_FALSE(booking.levelUp) << "20 of the 825 that level 10 needs";
    EXPECT_TRUE(booking.newRecord);
    EXPECT_FALSE(booking.missionClear);
    EXPECT_EQ(gm()->PlayerMoney(), money + 50);
    EXPECT_EQ(gm()->PlayerEXP(), 20);
    // The heaviest pike's length replaces the longer one stored before.
    EXPECT_FLOAT_EQ(gm()->getMaxWeight(int(FishType::Pike)), 1500.0f);
    EXPECT_FLOAT_EQ(gm()->getMaxLength(int(FishType::Pike)), 60.0f);
    // Circle Lake shows the pike in its fourth slot.
    EXPECT_TRUE(gm()->getFishFlag(1, 3));
    EXPECT_FALSE(gm()->getFishFlag(1, 0));
    ASSERT_EQ(players()->getFishList().size(), 1u);
    EXPECT_EQ(players()->getFishList()[0].fishType, FishType::Pike);
    EXPECT_TRUE(booking.entry.smallOrMore);
    EXPECT_TRUE(booking.entry.designationKind);
    // Outside a tournament the tally is left alone; the panel showed nothing.
    EXPECT_EQ(tally.mReplayFishNum, 0);
    EXPECT_TRUE(landing()->m_WeightNumText.empty());
    // What was booked is on disk.
    EXPECT_EQ(Reread()->playerData->EXP(), 20);
}

TEST_F(CatchLedgerBooks, TheTutorialPaysNothingAndKeepsNoRecord) {
    EnterMode(Status::FreeFishing);
    Beginner();
    gm()->GameStatus(Status::Tutorial);
    const int money = gm()->PlayerMoney();
    const float best = gm()->getMaxWeight(int(FishType::Carp));
    CatchLedger::ReplayTally tally;
    const CatchLedger::Booking booking =
        CatchLedger::Book(Caught(FishType::Carp, LedgerSize::Monster, best + 5000.0f, 90.0f), tally);
    EXPECT_FALSE(booking.paid);
    EXPECT_FALSE(booking.newRecord);
    EXPECT_EQ(gm()->PlayerMoney(), money);
    EXPECT_EQ(gm()->PlayerEXP(), 0);
    EXPECT_FLOAT_EQ(gm()->getMaxWeight(int(FishType::Carp)), best);
    EXPECT_EQ(players()->getFishList().size(), 1u) << "the catch log still takes it";
}

TEST_F(CatchLedgerBooks, EveryEventKindScoresByItsRow) {
    // The event of a server day D: group (D / 7) mod 7, run D / 49, kind = first kind of the group
    // + run mod the group's size (groups start at kinds 0, 3, 5, 9, 10, 14, 15 with 3, 2, 4, 1, 4,
    // 1, 2 kinds).
    struct Case {
        int day;
        const char* event;
        Status mode;
        CatchRecord fish;
        int add00, add01;
        int set01 = -1;  // a party's best weight × 100
    };
    const auto C = Caught;
    const LedgerSize S = LedgerSize::Small, M = LedgerSize::Middle, B = LedgerSize::Big;
    const FishType L = FishType::LargeMouthBass, G = FishType::BlueGill, K = FishType::Carp;
    const Case kCases[] = {
        {0, "MissionClearChallenge in a mission", Status::Mission, C(K, S, 300, 20), 0, 5},
        {0, "MissionClearChallenge in free fishing", Status::FreeFishing, C(K, S, 300, 20), 0, 0},
        {49, "VSMissionChallenge in a solo mission", Status::Mission, C(K, S, 300, 20), 0, 0},
        {98, "MissionEvaluationChallenge in a mission", Status::Mission, C(K, M, 300, 20), 0, 10},
        {7, "MonsterFishParty, a monster", Status::FreeFishing, C(K, LedgerSize::Monster, 2500, 60), 1, 0,
         250000},
        {56, "BigFishParty, a middle fish", Status::FreeFishing, C(K, M, 2500, 60), 0, 0},
        {14, "CumulativeNumAnimals", Status::FreeFishing, C(K, B, 900, 30), 1, 20},
        {63, "BassHunter, a small-mouth bass", Status::FreeFishing, C(FishType::SmallMouthBass, S, 500, 25),
         1, 5},
        {112, "LargeMouthBassHunter, a large-mouth bass", Status::FreeFishing, C(L, S, 500, 25), 1, 5},
        {112, "LargeMouthBassHunter, a small-mouth bass", Status::FreeFishing,
         C(FishType::SmallMouthBass, S, 500, 25), 0, 0},
        {161, "PikeHunter, a pike", Status::FreeFishing, C(FishType::Pike, M, 900, 50), 1, 10},
        {21, "AcquisitionCoinRace, 12.5 coins pay 12", Status::FreeFishing, C(K, M, 900, 30), 12, 10},
        {28, "BluegillHunter, a bluegill", Status::FreeFishing, C(G, S, 100, 15), 1, 5},
        {77, "CrappieHunter, a bluegill", Status::FreeFishing, C(G, S, 100, 15), 0, 0},
        {77, "CrappieHunter, a crappie", Status::FreeFishing, C(FishType::Crappie, S, 100, 15), 1, 5},
        {126, "TilapiaHunter, a tilapia", Status::FreeFishing, C(FishType::Tilapia, B, 800, 30), 1, 20},
        {175, "HereticalDoctrineHunter, a crappie", Status::FreeFishing, C(FishType::Crappie, S, 100, 15), 1,
         5},
        {175, "HereticalDoctrineHunter, a bass", Status::FreeFishing, C(L, S, 100, 15), 0, 0},
        {91, "HeavyFishContest, 1 kg", Status::FreeFishing, C(K, M, 1000, 40), 1, 10},
    };
    EnterMode(Status::FreeFishing);
    Beginner();
    Mission([](tarn::MissionInfoTbl::MissionInfo& m) { m.missionType = LedgerMissionType::Solo_Mission; });
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.event);
        gm()->GameStatus(c.mode);
        tarn::NCMBEventManager::SetEventCourseDay(c.day);
        gm()->EventDataReset();
        CatchLedger::ScoreEvent(*gm(), c.fish);
        EXPECT_EQ(gm()->getEventData00(), c.add00);
        EXPECT_EQ(gm()->getEventData01(), c.set01 >= 0 ? c.set01 : c.add01);
    }
}

TEST_F(CatchLedgerBooks, AVersusMissionChallengeCountsOnlyVersusMissions) {
    EnterMode(Status::Mission);
    Beginner();
    Mission([](tarn::MissionInfoTbl::MissionInfo& m) { m.missionType = LedgerMissionType::VS_Mission; });
    tarn::NCMBEventManager::SetEventCourseDay(49);
    gm()->EventDataReset();
    CatchLedger::ScoreEvent(*gm(), Caught(FishType::Carp, LedgerSize::Big, 900, 30));
    EXPECT_EQ(gm()->getEventData01(), 20);
}

TEST_F(CatchLedgerBooks, TheReplayLevelKeepsTheCycleTheOutingWasEnteredFor) {
    // Entered on day 18 for tomorrow's tournament: day 19, number 9, cycle 1. The server day turns
    // to 19 during the outing, where number 9 is today's and still of cycle 1, not (19 + 1) / 10 = 2.
    EnterMode(Status::Tournament, tarn::CourseType::ThunderLake, [] {
        Tournament([](tarn::TournamentDataTbl::TournamentData& t) {
            t.target = FishType::LargeMouthBass;
            t.condition = tarn::GameManager::TournamentConditionType::FishNum;
        });
    });
    Beginner();
    gm()->GetStartTournamentDayNum = 18;
    gm()->TournamentIndex = 1;
    tarn::NCMBEventManager::SetEventCourseDay(18);
    CatchLedger::ReplayTally tally;
    CatchLedger::Book(Caught(FishType::LargeMouthBass, LedgerSize::Middle, 800, 35), tally);
    EXPECT_EQ(gm()->TournamentReplayDataPlayer.playDataLvID, 10 + 1);
    tarn::NCMBEventManager::SetEventCourseDay(19);
    CatchLedger::Book(Caught(FishType::LargeMouthBass, LedgerSize::Middle, 800, 35), tally);
    EXPECT_EQ(gm()->TournamentReplayDataPlayer.playDataLvID, 10 + 2);
    EXPECT_EQ(tally.mReplayFishNum, 2);
    EXPECT_EQ(tally.mReplayTargetFishNum, 2);
    EXPECT_FLOAT_EQ(tally.mReplayWeight, 1600.0f);
}

}  // namespace
