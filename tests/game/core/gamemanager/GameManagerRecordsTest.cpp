/*
 * Checks the records that the game manager keeps for the player: coins, experience, rank, volumes,
 * event counters, tournament scores, vibration and weekly fish flags. Most cases put start values
 * into the save data, act through the manager, and compare both the manager's answer and the
 * stored record. Where saving matters, a second store is loaded from the data folder and sees only
 * what was written out. Coins are saved by the call that changes them, while experience stays in
 * memory until something else saves it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Log.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_SystemData.h"
#include "game/core/save/SaveData_TournamentData.h"
#include "game/online/NCMBEventManager.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"

namespace {

using tarn::GameManager;
using Rank = GameManager::PlayerRankNum;

class GameManagerRecords : public tarn::test::GameManagerFixture {
  protected:
    tarn::SaveData::PlayerData& player() { return gm->PlayerData(); }
    // The new store shares no memory with the manager's, so a value found in it must have come
    // from storage.
    std::unique_ptr<tarn::SaveData> Reread() {
        auto store = std::make_unique<tarn::SaveData>();
        store->Load();
        return store;
    }
};

TEST_F(GameManagerRecords, CoinsAreCappedNeverNegativeAndSaved) {
    struct Case {
        int money, earned, add;
        int wantMoney, wantEarned;
    };
    // The balance and the count of coins earned are capped separately at 999,999, so one can be
    // full while the other still grows. In the last row 5 + INT_MAX does not fit in an int, so a
    // plain int sum would overflow before the cap could apply.
    const Case kCases[] = {
        {999999, 0, 1, 999999, 1},             // the balance is full, the coin still counts
        {999990, 999998, 20, 999999, 999999},  // both capped
        {100, 50, -30, 70, 50},                // spending earns nothing
        {10, 7, -30, 0, 7},                    // never below 0
        {5, 0, INT_MAX, 999999, 999999},       // no wrap-round on a huge amount
    };
    for (const Case& c : kCases) {
        player().Money(c.money);
        player().CoinGetCount(c.earned);
        gm->AddPlayerMoney(c.add);
        EXPECT_EQ(gm->PlayerMoney(), c.wantMoney) << c.money << " + " << c.add;
        EXPECT_EQ(player().CoinGetCount(), c.wantEarned) << c.money << " + " << c.add;
        EXPECT_EQ(Reread()->playerData->Money(), c.wantMoney) << "saved by itself";
    }
}

TEST_F(GameManagerRecords, ExperienceRaisesOneLevelPerCallWithTheRankOfTheNewLevel) {
    // Experience is a running total that a new level does not reset. The level rises when the
    // total reaches the threshold of the present level: at level 15 that is 15 × 15 × 16 / 2 =
    // 1800, so 1799 + 1 is enough. A total of 1000 passes the thresholds of levels 1 to 11, yet a
    // single call moves level 1 only to 2. Level 99 is the last, and the total stops at 9,999,999.
    struct Case {
        int lv, exp, add;
        bool up;
        int wantLv, wantExp;
        Rank wantRank;
    };
    // The threshold at level LV is 15 × LV × (LV + 1) / 2: 15, 45, ..., 225 at 5, 825 at 10,
    // 3150 at 20, 6975 at 30.
    const Case kCases[] = {
        {1, 14, 1, true, 2, 15, Rank::Beginner},
        {1, 13, 1, false, 1, 14, Rank::Beginner},
        {5, 224, 1, true, 6, 225, Rank::Amateur},
        {10, 824, 1, true, 11, 825, Rank::Veteran},
        {15, 1799, 1, true, 16, 1800, Rank::Expert},
        {20, 3149, 1, true, 21, 3150, Rank::Master},
        {30, 6974, 1, true, 31, 6975, Rank::Champio},
        {1, 0, 1000, true, 2, 1000, Rank::Beginner},
        {98, 9999990, 100, true, 99, 9999999, Rank::Champio},
        {99, 9999999, 5, false, 99, 9999999, Rank::Champio},
    };
    for (const Case& c : kCases) {
        player().LV(c.lv);
        player().EXP(c.exp);
        // Starting from the top rank means that a lower rank after a rise must have been set by
        // the call. Without a rise the rank is not compared.
        player().PlayerRank(Rank::Champio);
        EXPECT_EQ(gm->AddPlayerExp(c.add), c.up) << c.lv << "/" << c.exp << " + " << c.add;
        EXPECT_EQ(gm->PlayerLV(), c.wantLv) << c.lv << "/" << c.exp;
        EXPECT_EQ(gm->PlayerEXP(), c.wantExp) << c.lv << "/" << c.exp;
        if (c.up) {
            EXPECT_EQ(gm->PlayerRank(), c.wantRank) << c.lv << "/" << c.exp;
        }
    }
    // The next call goes on from where the last stopped.
    player().LV(1);
    player().EXP(0);
    // The first call goes to level 2 and leaves 1000 in the total. Adding 0 then still gains level
    // 3, because 1000 is past the threshold of 45 at level 2.
    EXPECT_TRUE(gm->AddPlayerExp(1000));
    EXPECT_TRUE(gm->AddPlayerExp(0));
    EXPECT_EQ(gm->PlayerLV(), 3);
    EXPECT_EQ(Reread()->playerData->LV(), 1) << "experience is not saved by itself";
}

TEST_F(GameManagerRecords, RankByLevel) {
    struct Case {
        int level;
        Rank rank;
    };
    // Both ends of each band are tried: 1 to 5, 6 to 10, 11 to 15, 16 to 20, 21 to 30, and 31
    // upwards.
    const Case kCases[] = {{1, Rank::Beginner}, {5, Rank::Beginner}, {6, Rank::Amateur},
                           {10, Rank::Amateur}, {11, Rank::Veteran}, {15, Rank::Veteran},
                           {16, Rank::Expert},  {20, Rank::Expert},  {21, Rank::Master},
                           {30, Rank::Master},  {31, Rank::Champio}, {99, Rank::Champio}};
    for (const Case& c : kCases) {
        player().LV(c.level);
        gm->updateRank();
        EXPECT_EQ(gm->PlayerRank(), c.rank) << c.level;
    }
}

TEST_F(GameManagerRecords, VolumesAreWholeHundredths) {
    // 0.555 × 100 = 55.5 is cut to 55, not rounded up, so the volume reads back as 0.55.
    gm->BGMVolume(0.555f);
    EXPECT_EQ(gm->GetSaveData().systemData->BGMVolume(), 55);
    EXPECT_FLOAT_EQ(gm->BGMVolume(), 0.55f);
    gm->SEVolume(1.0f);
    EXPECT_EQ(gm->GetSaveData().systemData->SEVolume(), 100);
}

TEST_F(GameManagerRecords, TheTutorialCountsNoEventProgress) {
    gm->GameStatus(GameManager::GameStatusNum::Tutorial);
    gm->AddEventData00(3);
    gm->AddEventData01(3);
    EXPECT_EQ(gm->getEventData00(), 0);
    EXPECT_EQ(gm->getEventData01(), 0);
    gm->GameStatus(GameManager::GameStatusNum::FreeFishing);
    gm->AddEventData00(3);
    EXPECT_GT(gm->getEventData00(), 0);
}

TEST_F(GameManagerRecords, EveryEventCounterChangeRaisesTheUpdateFlag) {
    // A fixed day ties the counters to a known event run.
    tarn::NCMBEventManager::SetEventCourseDay(100);
    gm->GameStatus(GameManager::GameStatusNum::FreeFishing);
    // The card's cells all start as a small largemouth bass (cell type 0).
    struct Case {
        const char* what;
        void (*change)(GameManager*);
        bool raises;
    };
    // An amount of 0 raises nothing, and neither does a catch that matches no cell of the card.
    // The matching bingo row works because the cells begin as small largemouth bass.
    const Case cases[] = {
        {"AddEventData00(2)", [](GameManager* g) { g->AddEventData00(2); }, true},
        {"AddEventData01(2)", [](GameManager* g) { g->AddEventData01(2); }, true},
        {"setEventData00(4)", [](GameManager* g) { g->setEventData00(4); }, true},
        {"setEventData01(4)", [](GameManager* g) { g->setEventData01(4); }, true},
        {"setHoleBingo(largemouth, small)", [](GameManager* g) { g->setHoleBingo(0, 3); }, true},
        {"AddEventData00(0)", [](GameManager* g) { g->AddEventData00(0); }, false},
        {"setEventData01(0)", [](GameManager* g) { g->setEventData01(0); }, false},
        {"setHoleBingo(smallmouth, big)", [](GameManager* g) { g->setHoleBingo(1, 1); }, false},
    };
    for (const auto& c : cases) {
        // The flag is cleared before each change, otherwise one row's result would carry over to
        // the next.
        gm->IsEventDataUpdate = false;
        c.change(gm);
        EXPECT_EQ(gm->IsEventDataUpdate, c.raises) << c.what;
    }
}

TEST_F(GameManagerRecords, TheRankingScoreIsThatOfTheTournamentOnShow) {
    // A stored score packs the cycle and the points as cycle × E + points, so 12 × E + 300 is 300
    // points in cycle 12. Ten days make a cycle: 135 / 10 = 13.
    constexpr int64_t E = 1000000000000;
    // Despite its name this is a plain field, and it selects the tournament that the score calls
    // below work on.
    gm->GetTournamentNum = 3;
    gm->setTournamentRankingScore(12 * E + 300);
    auto& record = *gm->GetSaveData().tournamentData;
    EXPECT_EQ(record.getTournamentRankingScoreIndex(3), 12 * E + 300);
    EXPECT_EQ(record.getTournamentRankingScoreIndex(0), 0);
    // Day 135 is cycle 13: the stored score of tournament 3 starts the new cycle; tournament 0 is
    // left alone.
    EXPECT_EQ(gm->getTournamentRankingScore(135), 13 * E);
    EXPECT_EQ(record.getTournamentRankingScoreIndex(3), 13 * E);
    EXPECT_EQ(record.getTournamentRankingScoreIndex(0), 0);
    // Tournament 7 has had no score set, and reading it still stamps its record with the current
    // cycle and no points.
    gm->GetTournamentNum = 7;
    EXPECT_EQ(gm->getTournamentRankingScore(135), 13 * E);
    EXPECT_EQ(record.getTournamentRankingScoreIndex(7), 13 * E);
}

TEST_F(GameManagerRecords, VibrationOnlyWhereTheDeviceCan) {
    eng::LogCapture log;
    gm->IsVibration(true);
    gm->VibrationActive(500);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "対象の機種は対応しておりません"));
    // A run asks again at every fish on and rod grade: the missing motor is said once.
    gm->VibrationActive(200);
    gm->VibrationActive(100);
    EXPECT_EQ(log.Count("対象の機種は対応しておりません"), 1u);
    EXPECT_TRUE(host.vibrator->calls.empty());
    // The player's switch is on here, so it is the device without a motor that makes this false.
    EXPECT_FALSE(gm->IsVibrationActive());

    host.vibrator->hasVibrator = true;
    gm->VibrationActive(500);
    gm->IsVibration(false);
    // This request comes while the switch is off, so only the earlier 500 may appear in the
    // recorded calls.
    gm->VibrationActive(300);
    EXPECT_EQ(host.vibrator->calls, std::vector<int>{500}) << "the switch off: nothing";
    gm->IsVibration(true);
    // The debug setting wins even though the device has a motor and the player's switch is on.
    Debug().isNotVibration = true;
    EXPECT_FALSE(gm->IsVibrationActive());
}

TEST_F(GameManagerRecords, WeeklyFishFlagsOutsideTheKindsAreRefused) {
    eng::LogCapture log;
    // Kind 12 is the last one accepted. For 13 the write is refused with an error that names the
    // index, and the read gives false.
    gm->SetWeeklyFishDataUpdateFlag(13, true);
    EXPECT_FALSE(gm->GetWeeklyFishDataUpdateFlag(13));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "13"));
    gm->SetWeeklyFishDataUpdateFlag(12, true);
    EXPECT_TRUE(gm->GetWeeklyFishDataUpdateFlag(12));
}

}  // namespace
