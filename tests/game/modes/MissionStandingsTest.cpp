// The standings of versus missions and tournaments: the goal's family orders the player and the
// rivals after every catch, ties swap at each evaluation, and only an outright lead is a clear.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/angler/PlayerManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/modes/MissionMoveGUI.h"
#include "game/modes/missions/MissionStandings.h"
#include "tests/support/RivalsFixture.h"

namespace {

using tarn::FishType;
using Fish = tarn::NPCGetFishList;
using Slots = std::array<int, 3>;

struct Catch {
    FishType kind;
    float grams, centimetres;
};

class MissionStandings : public tarn::test::RivalsFixture {
  protected:
    // A versus mission of `condition` with one or two rivals that never bite on their own, entered
    // as from the main menu (which starts the standings afresh).
    void Versus(Condition condition, int rivals, FishType target = FishType::Any) {
        gm()->InitRankArray();
        MissionSetUp m;
        m.condition = condition;
        m.target = target;
        m.entries.assign(size_t(rivals), {0, 0, 30, 0});
        if (rivals == 2) m.entries[1].postionNumX = 20;
        EnterMission(m, {Row(0)});
    }
    // The player's counted catches, booked as the result panel books them (each one evaluates).
    static void PlayerLands(const std::vector<Catch>& catches) {
        for (const Catch& c : catches) {
            tarn::PlayerManager::PlayerGetFishList e;
            e.fishType = c.kind;
            e.weight = c.grams;
            e.length = c.centimetres;
            e.smallOrMore = true;
            tarn::PlayerManager::Instance()->SetGetFish(e);
        }
    }
    static void RivalLands(int rival, const std::vector<Catch>& catches) {
        for (const Catch& c : catches)
            tarn::NPCManager::Instance()->SetGetFish(rival, Fish{c.kind, 0, c.grams, c.centimetres});
    }
    static Slots Standings() { return gm()->m_MissionRanking(); }
};

TEST_F(MissionStandings, TheGoalsFamilyOrdersTheParticipantsAndOnlyAnOutrightLeadClears) {
    const Catch bass800{FishType::LargeMouthBass, 800, 30}, bass1200{FishType::LargeMouthBass, 1200, 35};
    const Catch small{FishType::LargeMouthBass, 300, 25};
    struct Case {
        const char* name;
        Condition condition;
        int rivals;
        std::vector<Catch> player, rival1, rival2;
        Slots standings;
        bool clear;
    };
    const Case kCases[] = {
        // 3 against 3: the heavier fish orders them, but a tied count is no clear either way.
        {"count tie, rival heavier",
         Condition::VS_FishNum,
         1,
         {small, small, bass800},
         {small, small, bass1200},
         {},
         {1, 0, -1},
         false},
        {"count tie, player heavier",
         Condition::VS_FishNum,
         1,
         {small, small, bass1200},
         {small, small, bass800},
         {},
         {0, 1, -1},
         false},
        {"count lead",
         Condition::VS_FishNum,
         2,
         {small, small, small, small},
         {bass1200, bass1200, bass1200},
         {bass800, bass800, bass800},
         {0, 1, 2},
         true},
        // 2500 g against 2400 g in all, though the rival holds the heaviest fish.
        {"weight goal ranks the totals",
         Condition::VS_MaxWeight,
         1,
         {bass800, bass800, {FishType::Carp, 900, 40}},
         {bass1200, bass1200},
         {},
         {0, 1, -1},
         true},
        {"weight race ranks the totals too",
         Condition::VS_SpeedFishingWeight,
         1,
         {bass800},
         {bass1200},
         {},
         {1, 0, -1},
         false},
        // Lengths tie at 35 cm: the heaviest catch of each (not the longest one's weight) orders them.
        {"length tie",
         Condition::VS_MaxLength,
         1,
         {{FishType::Carp, 700, 35}, {FishType::Carp, 1500, 20}},
         {{FishType::Carp, 1000, 35}},
         {},
         {0, 1, -1},
         false},
        {"length lead",
         Condition::VS_SpeedFishingLength,
         2,
         {{FishType::Carp, 700, 36}},
         {{FishType::Carp, 3000, 35}},
         {},
         {0, 1, 2},
         true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Versus(c.condition, c.rivals);
        PlayerLands(c.player);
        RivalLands(0, c.rival1);
        RivalLands(1, c.rival2);
        const Slots before = Standings();
        EXPECT_EQ(gm()->UpdateMissionRanking(), c.clear);
        EXPECT_EQ(gm()->m_MissionRankingOld(), before) << "the last standings are kept as the old ones";
        EXPECT_EQ(Standings(), c.standings);
    }
}

TEST_F(MissionStandings, TiesSwapAtEveryEvaluation) {
    // Two rivals at 0 fish and the player's one catch: the landing's own evaluation puts the rivals
    // in reverse, and each further one swaps them back.
    Versus(Condition::VS_FishNum, 2);
    PlayerLands({{FishType::LargeMouthBass, 500, 30}});
    EXPECT_EQ(Standings(), (Slots{0, 2, 1}));
    EXPECT_TRUE(gm()->UpdateMissionRanking());
    EXPECT_EQ(Standings(), (Slots{0, 1, 2}));
    gm()->UpdateMissionRanking();
    EXPECT_EQ(Standings(), (Slots{0, 2, 1}));

    // The very first evaluation with nothing caught reverses the participants.
    struct Case {
        int rivals;
        Slots first;
    };
    for (const Case& c : {Case{2, {2, 1, 0}}, Case{1, {1, 0, -1}}}) {
        Versus(Condition::VS_MaxWeight, c.rivals);
        EXPECT_FALSE(gm()->UpdateMissionRanking());
        EXPECT_EQ(Standings(), c.first) << c.rivals;
    }
    // With one rival the third slot is never placed, not even by the readers.
    EXPECT_EQ(gm()->getRanking(), (Slots{1, 0, -1}));
    EXPECT_EQ(gm()->getCharacterRanking(2), 0) << "an unplaced participant reads first place";
    EXPECT_TRUE(log->Contains(eng::LogLevel::Debug, "getCharacterRanking"));
}

TEST_F(MissionStandings, ASoloMissionNeverClearsAndItsStandingsReadPlayerFirst) {
    MissionSetUp m;
    m.type = tarn::GameManager::MissionType::Solo_Mission;
    m.condition = Condition::Solo_FishNum;
    m.entries.clear();
    EnterMission(m, {Row(0)});
    PlayerLands({{FishType::LargeMouthBass, 500, 30}});
    EXPECT_FALSE(gm()->UpdateMissionRanking());
    EXPECT_EQ(Standings(), (Slots{-1, -1, -1}));
    EXPECT_EQ(gm()->getRanking(), (Slots{0, -1, -1}));
    EXPECT_EQ(gm()->getRankingOld(0), 0);
}

TEST_F(MissionStandings, ATargetKindCountsOnlyItsOwnCatches) {
    // A length goal on pike: the rival's 90 cm catfish is no pike and the player's 60 cm pike leads.
    Versus(Condition::VS_MaxLength, 1, FishType::Pike);
    PlayerLands({{FishType::Pike, 2000, 60}});
    RivalLands(0, {{FishType::Catfish, 6000, 90}, {FishType::Pike, 1500, 55}});
    EXPECT_TRUE(gm()->UpdateMissionRanking());
    EXPECT_EQ(Standings(), (Slots{0, 1, -1}));
    RivalLands(0, {{FishType::Pike, 2500, 61}});
    EXPECT_FALSE(gm()->UpdateMissionRanking());
    EXPECT_EQ(Standings(), (Slots{1, 0, -1}));
}

TEST_F(MissionStandings, ATournamentRanksByItsRowsRule) {
    // Tournament ids 1 and 2 are the replayed opponents; the total-weight rule ranks the totals.
    EnterTournament(Entry({}), Entry({}));
    gm()->m_TournamentDataTbl.rows[0].condition = tarn::GameManager::TournamentConditionType::TotalWeight;
    gm()->SetTournamentData(0, 0);
    PlayerLands({{FishType::LargeMouthBass, 900, 30}});
    RivalLands(1, {{FishType::LargeMouthBass, 600, 30}, {FishType::LargeMouthBass, 600, 30}});
    EXPECT_FALSE(gm()->UpdateMissionRanking());
    EXPECT_EQ(Standings()[0], 2);
    EXPECT_EQ(gm()->getCharacterRanking(0), 1);
}

TEST_F(MissionStandings, TheResultLogNamesEachPlaceFromItsOwnRecords) {
    // The second rival uses rival row 1, whose face is 7 and clothes 12.
    MissionSetUp m;
    m.condition = Condition::VS_FishNum;
    m.necessaryFishWeight = 400;
    m.entries = {{0, 0, 30, 0}, {1, 20, 30, 0}};
    auto second = Row(0);
    second.NpcNamePass = "npc/npc_name_03";
    second.npcFaceNumber = 7;
    second.npcClothesNumber = 12;
    EnterMission(m, {Row(0), second});
    gm()->PlayerData().setEquipFace(3);
    gm()->PlayerData().setEquipClothes(15);
    PlayerLands({{FishType::LargeMouthBass, 300, 30},
                 {FishType::LargeMouthBass, 500, 30},
                 {FishType::LargeMouthBass, 700, 40}});
    RivalLands(1, {{FishType::Carp, 900, 50}, {FishType::Carp, 350, 20}});
    gm()->UpdateMissionRanking();
    ASSERT_EQ(Standings(), (Slots{0, 2, 1}));

    const auto player = gm()->getFishLogStatus(0);
    EXPECT_TRUE(player.playerFlag);
    EXPECT_EQ(player.faceIconPass, "icon_character003");
    EXPECT_EQ(player.clothesIconPass, "icon_character_body015");
    EXPECT_EQ(player.fishNum, 2) << "the 300 g fish is below the 400 g minimum";
    EXPECT_FLOAT_EQ(player.maxLength, 40.0f);
    EXPECT_FLOAT_EQ(player.totalWeight, 1500.0f);

    const auto rival = gm()->getFishLogStatus(1);
    EXPECT_FALSE(rival.playerFlag);
    EXPECT_EQ(rival.faceIconPass, "icon_character007");
    EXPECT_EQ(rival.clothesIconPass, "icon_character_body012");
    EXPECT_EQ(rival.name, "npc/npc_name_03");
    EXPECT_EQ(rival.fishNum, 1);
    EXPECT_FLOAT_EQ(rival.weight, 900.0f);
    EXPECT_FLOAT_EQ(rival.maxWeight, 900.0f);

    EXPECT_EQ(gm()->getFishLogStatus(3).name, "") << "no fourth place";
    gm()->InitRankArray();
    EXPECT_EQ(Standings(), (Slots{-1, -1, -1}));
    EXPECT_TRUE(gm()->mMissionFishNum().empty());
}

TEST_F(MissionStandings, TheLandingAndTheRivalsCatchEvaluateThroughTheirRealCallers) {
    // A rival replays a catch at minute 1: its notice reaches the board, which re-evaluates.
    EnterTournament(Entry({1}), Entry({}));
    SetFish(500.0f, 30.0f);
    auto* board = tarn::MissionMoveGUI::Instance();
    const int before = board->UpdateCount();
    ASSERT_TRUE(RunUntil([] { return tarn::NPCManager::Instance()->getFishNum(0) == 1; }, 120.0f));
    Step(2);
    EXPECT_GT(board->UpdateCount(), before);
    EXPECT_EQ(Standings()[0], 1) << "the rival with a fish leads";
    // The player's landing evaluates through the catch log.
    PlayerLands({{FishType::LargeMouthBass, 500, 30}, {FishType::LargeMouthBass, 500, 30}});
    EXPECT_EQ(Standings()[0], 0);
}

}  // namespace

namespace {

TEST_F(MissionStandings, AClearIsGradedByTimeOrByTheLeadAndEarnsOneStarAtLeast) {
    struct Case {
        const char* name;
        tarn::GameManager::MissionType type;
        Condition condition;
        std::vector<Catch> player, rival;
        float minutesLeft;
        int stars;
    };
    using MT = tarn::GameManager::MissionType;
    const Catch bass{FishType::LargeMouthBass, 500, 30};
    // The row grades with t0 = 3 and t1 = 1.
    const Case kCases[] = {
        {"solo, 3 minutes left", MT::Solo_Mission, Condition::Solo_FishNum, {}, {}, 3.0f, 3},
        {"solo, 2.5 minutes left", MT::Solo_Mission, Condition::Solo_FishNum, {}, {}, 2.5f, 2},
        {"solo, none left", MT::Solo_Mission, Condition::Solo_FishNum, {}, {}, 0.0f, 1},
        {"race, 1 minute left", MT::VS_Mission, Condition::VS_SpeedFishingNum, {bass}, {}, 1.0f, 2},
        {"count, 3 ahead", MT::VS_Mission, Condition::VS_FishNum, {bass, bass, bass}, {}, 0.0f, 3},
        {"count, 1 ahead", MT::VS_Mission, Condition::VS_FishNum, {bass, bass}, {bass}, 0.0f, 2},
        // Weight and length need more than the threshold: 1 g ahead is not more than 1.
        {"weight, 1 g ahead",
         MT::VS_Mission,
         Condition::VS_MaxWeight,
         {{FishType::Carp, 501, 30}},
         {bass},
         0.0f,
         1},
        {"weight, 4 g ahead",
         MT::VS_Mission,
         Condition::VS_MaxWeight,
         {{FishType::Carp, 504, 30}},
         {bass},
         0.0f,
         3},
        {"length, 2 cm ahead",
         MT::VS_Mission,
         Condition::VS_MaxLength,
         {{FishType::Carp, 500, 32}},
         {bass},
         0.0f,
         2},
        // Not leading (a clear reached by other means): still one star, never none.
        {"count, behind", MT::VS_Mission, Condition::VS_FishNum, {}, {bass}, 0.0f, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        gm()->InitRankArray();
        MissionSetUp m;
        m.type = c.type;
        m.condition = c.condition;
        if (m.type == MT::Solo_Mission) m.entries.clear();
        EnterMission(m, {Row(0)});
        for (auto& table : gm()->m_MissionInfo) {
            table.rows[0].checkStarTime0 = 3;
            table.rows[0].checkStarTime1 = 1;
        }
        gm()->SetmissionInfo();
        PlayerLands(c.player);
        RivalLands(0, c.rival);
        gm()->UpdateMissionRanking();
        EXPECT_EQ(tarn::MissionStandings::ClearStarNum(*gm(), c.minutesLeft), c.stars);
    }
}

}  // namespace
