// The packed tournament score: the cycle on top, the goal's value in hundredths below, the fish
// count adding up over one occurrence's outings and the stored best kept per cycle.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/angler/PlayerManager.h"
#include "game/core/Tarn3Define.h"
#include "game/core/save/SaveData_TournamentData.h"
#include "game/modes/tournaments/TournamentScore.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"

namespace {

using tarn::FishType;
using tarn::TournamentScore;
using TournamentRule = tarn::GameManager::TournamentConditionType;

struct ScoredCatch {
    FishType kind;
    float grams, centimetres;
    bool keeper = true;
};

class TournamentScoring : public tarn::test::GameManagerFixture {
  protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        players = eng::GameObject::Create("PlayerManager")->AddComponent<tarn::PlayerManager>();
    }
    // Tournament `n` of server day `day` with its rule and target, and a fresh catch log.
    void Tournament(int day, int n, TournamentRule rule, FishType target = FishType::Any) {
        gm->GetTournamentNum = n;
        auto& row = gm->m_TournamentDataTbl.rows[size_t(n)];
        row.condition = rule;
        row.target = target;
        // The lobby loads the row of the tournament's own day: the server day, or the next.
        gm->SetTournamentData(0, n == day % 10 ? day : day + 1);
        players->getFishList().clear();
    }
    void Land(const std::vector<ScoredCatch>& catches) {
        for (const ScoredCatch& c : catches) {
            tarn::PlayerManager::PlayerGetFishList e;
            e.fishType = c.kind;
            e.weight = c.grams;
            e.length = c.centimetres;
            e.smallOrMore = c.keeper;
            players->SetGetFish(e);
        }
    }
    int64_t Score(int day) { return TournamentScore::SetSendTournamentData(*gm, *players, day); }
    int64_t Stored(int n) const { return gm->getTournamentRankingScoreIndex(n); }

    tarn::PlayerManager* players = nullptr;
};

TEST_F(TournamentScoring, EachRulePacksItsValueUnderTheCycle) {
    struct Case {
        const char* name;
        int64_t score, want;
    };
    const Case kCases[] = {
        // 45.678 cm × 100 = 4567.8 → 4567; 1500.5 g × 100 = 150050.
        {"max length", TournamentScore::MaxLengthScore(2, 45.678f, 1500.5f), 2045670150050},
        {"max length capped", TournamentScore::MaxLengthScore(0, 5000.0f, 200000.0f), 999990000000 + 9999999},
        // 120 kg over three fish is capped at 99999.99 g.
        {"total weight capped", TournamentScore::TotalWeightScore(7, 120000.0f), 7000009999999},
        {"total weight", TournamentScore::TotalWeightScore(1, 2345.67f), 1000000234567},
        {"nothing caught", TournamentScore::TotalWeightScore(3, 0.0f), 3000000000000},
        {"fish count", TournamentScore::FishNumScore(5, 3, 123456), 5000030123456},
        {"fish count capped", TournamentScore::FishNumScore(0, 12000, 50000000), 99990000000 + 9999999},
    };
    for (const Case& c : kCases) EXPECT_EQ(c.score, c.want) << c.name;

    const auto d = TournamentScore::Decode(2045670150050, TournamentRule::MaxLength);
    EXPECT_EQ(d.cycle, 2);
    EXPECT_EQ(d.count, 4567);
    EXPECT_EQ(d.weightHundredths, 150050);
    EXPECT_EQ(TournamentScore::Decode(7000009999999, TournamentRule::TotalWeight).weightHundredths, 9999999);
}

TEST_F(TournamentScoring, TheCycleIsTheCurrentOrTheNextTournaments) {
    struct Case {
        int n, day, cycle;
    };
    const Case kCases[] = {{9, 19, 1}, {0, 19, 2}, {3, 53, 5}, {4, 53, 5},
                           {0, 59, 6}, {7, 53, 5}, {2, -4, 0}};
    for (const Case& c : kCases)
        EXPECT_EQ(TournamentScore::Cycle(c.n, c.day), c.cycle) << c.n << " on " << c.day;
}

TEST_F(TournamentScoring, AFishCountAddsUpOverTheOutingsOfOneOccurrence) {
    // Day 53: tournament 3 of cycle 5. Only keepers count.
    Tournament(53, 3, TournamentRule::FishNum);
    Land({{FishType::Carp, 1234.56f, 40},
          {FishType::Carp, 700, 30},
          {FishType::Carp, 500, 30},
          {FishType::Carp, 5000, 10, false}});
    EXPECT_EQ(Score(53), 5000030123456);
    EXPECT_EQ(Stored(3), 5000030123456);
    Tournament(53, 3, TournamentRule::FishNum);
    Land({{FishType::Carp, 800, 30}, {FishType::Carp, 300, 30}});
    EXPECT_EQ(Score(53), 5000050123456) << "five fish, still the 1234.56 g heaviest";

    // Read back through a float the heaviest would lose a hundredth at every outing.
    for (int outing = 0; outing < 40; ++outing) {
        Tournament(53, 3, TournamentRule::FishNum);
        Land({{FishType::Carp, 100, 30}});
        Score(53);
    }
    Tournament(53, 3, TournamentRule::FishNum);
    EXPECT_EQ(Score(53), 5000450123456);

    // A stored count of an older cycle is ignored; a count near the cap stops at 9999.
    gm->setTournamentRankingScoreIndex(
        3, 4 * tarn::Tarn3Define::FishNumIndexSort + 9998 * tarn::Tarn3Define::FishNum);
    Tournament(53, 3, TournamentRule::FishNum);
    Land({{FishType::Carp, 200, 30}, {FishType::Carp, 200, 30}});
    EXPECT_EQ(Score(53), 5000020020000);
    gm->setTournamentRankingScoreIndex(
        3, 5 * tarn::Tarn3Define::FishNumIndexSort + 9998 * tarn::Tarn3Define::FishNum);
    Tournament(53, 3, TournamentRule::FishNum);
    Land({{FishType::Carp, 200, 30},
          {FishType::Carp, 200, 30},
          {FishType::Carp, 200, 30},
          {FishType::Carp, 200, 30},
          {FishType::Carp, 200, 30}});
    EXPECT_EQ(Score(53), 5099990020000);
}

TEST_F(TournamentScoring, TheStoredBestIsKeptPerCycleAndSaved) {
    // Tournament 4 is the next one on day 53 (cycle 5); a target kind counts only its own fish.
    Tournament(53, 4, TournamentRule::MaxLength, FishType::Pike);
    Land({{FishType::Pike, 1500, 50}, {FishType::Catfish, 9000, 90}});
    const int64_t best = 5 * tarn::Tarn3Define::FishNumIndexSort + 5000 * tarn::Tarn3Define::FishNum + 150000;
    EXPECT_EQ(Score(53), best);
    Tournament(53, 4, TournamentRule::MaxLength, FishType::Pike);
    Land({{FishType::Pike, 1000, 40}});
    EXPECT_EQ(Score(53), 5 * tarn::Tarn3Define::FishNumIndexSort + 4000 * tarn::Tarn3Define::FishNum + 100000)
        << "this outing's score is still returned";
    EXPECT_EQ(Stored(4), best);
    // Ten days on, the same number's next occurrence starts from nothing, whatever the old best.
    Tournament(63, 4, TournamentRule::MaxLength, FishType::Pike);
    Land({{FishType::Pike, 500, 20}});
    EXPECT_EQ(Score(63), 6 * tarn::Tarn3Define::FishNumIndexSort + 2000 * tarn::Tarn3Define::FishNum + 50000);
    EXPECT_EQ(Stored(4), Score(63));

    // What was stored is in the file a new launch reads.
    auto reread = std::make_unique<tarn::SaveData>();
    reread->Load();
    EXPECT_EQ(reread->tournamentData->getTournamentRankingScoreIndex(4), Stored(4));
}

}  // namespace
