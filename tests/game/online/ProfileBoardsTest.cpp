// The profile and big-fish boards over a store of other players' records: the rows, counts and
// own places the screens read, the weekly windows, and what a failure leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/save/SaveData_FishData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/online/NetworkErrorDialog.h"
#include "tests/game/online/OnlineFixture.h"

namespace {

using eng::net::CallKind;
// Weekly keys are week × unit + value. With the experience unit, 10,000,300 is 300 experience in
// week 1; the fish unit does the same for packed catches.
constexpr int64_t kBoardExpWeek = 10000000;
constexpr int64_t kBoardFishWeek = 100000000000;

// Seeds records of other players, lets the manager query them and reads the rows and places it
// leaves in the game manager. Requests stay open until Settle, so a test can look at the counts in
// between.
class Boards : public tarn::test::OnlineFixture {
  protected:
    // The record has a name and a single sort key, so it can appear on the board that sorts by
    // this key and on no other.
    static eng::net::Record Profile(const std::string& name, const std::string& key, int64_t value) {
        eng::net::Record r("ProfileData");
        r.Set("PlayerName", name);
        r.Set(key, value);
        return r;
    }
    static eng::net::Record Fish(const std::string& kindClass, const std::string& name, int64_t allSort) {
        eng::net::Record r(kindClass);
        r.Set("PlayerName", name);
        r.Set("ProfileId", "Id" + name);
        r.Set("AllSort", allSort);
        return r;
    }
    // Reads rows by index without looking at the ranking count, so the caller checks the count
    // first. A row without a name gives "?" instead of failing.
    std::vector<std::string> Names(int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) out.push_back(gm->SelectProfile()[size_t(i)]->mName.value_or("?"));
        return out;
    }
    // Gives -1 when there is no dialog or it is hidden, so a type left over from an earlier window
    // is not taken for an open one.
    int Window() const {
        tarn::NetworkErrorDialog* d = backend->ErrorWindow();
        return d && d->gameObject()->activeSelf() ? d->WindowType() : -1;
    }
    // A fatal assertion leaves just this helper: the test carries on after a failed settle, and
    // its later checks may then fail as well.
    void Settle() { ASSERT_TRUE(tarn::test::SettleBackend()); }
};

TEST_F(Boards, TheMissionBoardListsOnlyPlayersWithPointsBestFirst) {
    // The key is points × 10,000 + clears: 120,007 is 12 points and 7 clears, 50,003 is 5 points
    // and 3 clears. B has the key at 0 and D lacks it, so neither is listed.
    store->Seed({Profile("A", "MissionRankingData", 50003), Profile("B", "MissionRankingData", 0),
                 Profile("C", "MissionRankingData", 120007), Profile("D", "Exp", 5)});
    backend->GetMissionClearProfileData();
    backend->GetMissionClearOwnRank();
    EXPECT_EQ(backend->GetSyncConnectingCount(), 2);
    Settle();
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
    ASSERT_EQ(gm->RankingCount, 2);
    EXPECT_EQ(Names(2), (std::vector<std::string>{"C", "A"}));
    EXPECT_EQ(gm->SelectProfile()[0]->mMissionTotalPoint, 12);
    EXPECT_EQ(gm->SelectProfile()[0]->mMissionTotalClearNum, 7);
    EXPECT_EQ(gm->SelectProfile()[0]->mRank, -1) << "a list row without a rank";
    // The player has no points: everyone above 0 is ahead.
    EXPECT_EQ(gm->EventPlayerRank, 3);
}

// At 500 experience just the 900 is greater, so the player is second together with B and C. At 499
// all three are greater, which makes fourth; no place is third.
TEST_F(Boards, PlacesShareTiesAndAFailedCountIsMinusOne) {
    store->Seed({Profile("A", "Exp", 900), Profile("B", "Exp", 500), Profile("C", "Exp", 500)});
    struct Case {
        int exp;
        int place;
    };
    // Records whose key is greater, plus 1: a tie with the leader is first too.
    const Case kCases[] = {{1000, 1}, {900, 1}, {600, 2}, {500, 2}, {499, 4}, {0, 4}};
    for (const Case& c : kCases) {
        gm->PlayerEXP(c.exp);
        backend->GetExpOwnRank();
        Settle();
        EXPECT_EQ(gm->EventPlayerRank, c.place) << c.exp;
    }
    // The last good place was 4, so the -1 below must come from the failed count and is not a
    // leftover.
    store->FailNext(CallKind::Count);
    backend->GetExpOwnRank();
    Settle();
    EXPECT_EQ(gm->EventPlayerRank, -1);
    EXPECT_EQ(Window(), -1) << "a failed place opens no window";
    EXPECT_FALSE(backend->IsConnectError());
}

TEST_F(Boards, AFailedListOpensTheRankingWindowWithNoRows) {
    store->Seed({Profile("A", "OnlineAchievement", 1002003)});
    backend->GetTrophyData();
    Settle();
    // The first read has to succeed: it fills the count and row 0, so that the failure below has
    // something to reset and something to keep.
    ASSERT_EQ(gm->RankingCount, 1);
    store->FailNext(CallKind::Find);
    backend->GetTrophyData();
    Settle();
    EXPECT_EQ(gm->RankingCount, 0);
    EXPECT_EQ(Window(), 15);
    EXPECT_FALSE(backend->IsConnectError()) << "the window's opening clears it";
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0);
    EXPECT_EQ(gm->SelectProfile()[0]->mName, std::string("A")) << "rows beyond the count keep what they held";
}

TEST_F(Boards, FewerRecordsThanRowsKeepTheLaterRows) {
    std::vector<eng::net::Record> many;
    // Each key is one monster plus i hundredths of a gram, 10,000,000 + i, so P29 comes first and
    // the twenty-fifth row is P5.
    for (int i = 0; i < 30; ++i)
        many.push_back(Profile("P" + std::to_string(i), "FishDataLMB", 10000000 + i));
    store->Seed(many);
    backend->GetLMBMonsterData();
    Settle();
    ASSERT_EQ(gm->RankingCount, 25) << "at most 25";
    EXPECT_EQ(gm->SelectProfile()[0]->mName, std::string("P29"));
    EXPECT_EQ(gm->SelectProfile()[24]->mName, std::string("P5"));
    EXPECT_EQ(gm->SelectProfile()[0]->mLMBmonsterNum, 1);

    // This is a new store, so the settings record is seeded again. Its single player overwrites
    // row 0, while row 1 still holds P28 from the board before.
    Store({tarn::test::SettingsRecord(), Profile("Solo", "FishDataSMB", 5)});
    backend->GetSMBMonsterData();
    Settle();
    EXPECT_EQ(gm->RankingCount, 1);
    EXPECT_EQ(gm->SelectProfile()[0]->mName, std::string("Solo"));
    EXPECT_EQ(gm->SelectProfile()[1]->mName, std::string("P28")) << "not cleared; readers stop at the count";
}

TEST_F(Boards, TheWeeklyExperienceBoardReadsThisWeeksWindow) {
    // The day must be known before the weekly queries, since it picks both key and window: 10 / 7
    // is week 1, and 10 % 7 is slot 3, "WeeklySort03".
    FetchAt(tarn::test::ServerTimeOfDay(10));  // week 1, slot 3
    // The window for week 1 lies strictly between 10,000,000 and 20,000,000. "None" sits on the
    // lower edge, "Day3" is below it and "Next" is above the upper one, which leaves one row.
    store->Seed({Profile("This", "WeeklySort03", kBoardExpWeek + 300),
                 Profile("None", "WeeklySort03", kBoardExpWeek),  // this week, no experience
                 Profile("Day3", "WeeklySort03", 0 + 250),        // written on day 3: week 0 in this slot
                 Profile("Next", "WeeklySort03", 2 * kBoardExpWeek + 1)});
    backend->GetExpRanking();
    backend->GetExpRankingWeekly();
    backend->GetExpOwnRank();
    backend->GetExpOwnRankWeekly();
    EXPECT_EQ(backend->GetSyncConnectingCount(), 4);
    Settle();
    ASSERT_EQ(gm->WeeklyRankingCount, 1);
    EXPECT_EQ(gm->SelectProfileWeekly()[0]->mName, std::string("This"));
    EXPECT_EQ(gm->SelectProfileWeekly()[0]->mWeeklyExp, kBoardExpWeek + 300);
    // The player's slot holds last week's 5,000: counted as none this week, so "This" is ahead
    // and "None" ties.
    gm->PlayerData().setWeeklyExpIndex(3, 5000);
    backend->GetExpOwnRankWeekly();
    Settle();
    // "Next" has a greater key than the player too, but it lies past the window. Counting it would
    // give place 3.
    EXPECT_EQ(gm->WeeklyPlayerRank, 2);
    gm->PlayerData().setWeeklyExpIndex(3, kBoardExpWeek + 400);
    backend->GetExpOwnRankWeekly();
    Settle();
    EXPECT_EQ(gm->WeeklyPlayerRank, 1);
}

// Kind 8 is the pike. The all-time key is weight hundredths × 100,000 + length hundredths, so A's
// 23,456,704,520 is 2,345.67 g and 45.20 cm. The carp has the largest key of all but is stored
// under another class and must not appear.
TEST_F(Boards, BigFishBoardsOfAKind) {
    FetchAt(tarn::test::ServerTimeOfDay(10));
    eng::net::Record a = Fish("FishRanking_Pike", "A", 23456704520);
    a.Set("WeeklySort03", kBoardFishWeek + 23456704520);
    eng::net::Record b = Fish("FishRanking_Pike", "B", 30000001000);
    b.Set("WeeklySort03", int64_t(1000));  // a week-0 tag in today's slot
    eng::net::Record other = Fish("FishRanking_Carp", "C", 99900000000);
    store->Seed({a, b, other});
    gm->GetSaveData().fishData->maxWeight[8] = 250000;  // 2,500 g
    gm->GetSaveData().fishData->maxLength[8] = 4000;
    // Slot 3 is today's slot for day 10. The value is 2,500 g and 40.00 cm with the tag of week 1;
    // without the tag it would count as last week's.
    gm->setWeeklyFishDataIndex(3, 8, kBoardFishWeek + 25000004000);
    gm->FishNumber = 8;
    backend->GetWeeklyFishData(8);
    backend->GetWeeklyFishDataOwnRank(8);
    backend->GetAllFishData(8);
    backend->GetAllFishDataOwnRank(8);
    EXPECT_EQ(backend->GetSyncConnectingCount(), 4) << "the picker's four queries are in flight together";
    Settle();
    ASSERT_EQ(gm->WeeklyRankingCount, 1) << "another week's tag is not listed";
    EXPECT_EQ(gm->WeeklyRanking[0].PlayerName(), std::string("A"));
    EXPECT_FLOAT_EQ(gm->WeeklyRanking[0].WeeklyWeight(), 2345.67f);
    EXPECT_FLOAT_EQ(gm->WeeklyRanking[0].WeeklyLength(), 45.20f);
    ASSERT_EQ(gm->AllRankingCount, 2);
    EXPECT_EQ(gm->AllRanking[0].PlayerName(), std::string("B"));
    EXPECT_EQ(gm->AllRanking[1].ProfileId(), std::string("IdA"));
    EXPECT_EQ(gm->WeeklyPlayerRank, 1) << "2,500 g beats A's 2,345.67 g this week";
    // The same fish has two places: B's record carries an old week's tag, so it counts for the
    // all-time board alone.
    EXPECT_EQ(gm->AllPlayerRank, 2) << "B's 3,000 g is ahead";
}

TEST_F(Boards, AWeekThatEndsBeforeTheAnswerLeavesNoWeeklyRows) {
    FetchAt(tarn::test::ServerTimeOfDay(13));  // the last day of week 1
    eng::net::Record a = Fish("FishRanking_Walleye", "A", 100);
    a.Set("WeeklySort06", kBoardFishWeek + 100);
    store->Seed({a});
    backend->GetWeeklyFishData(10);
    backend->GetAllFishData(10);
    // The answers are still out at this point. Day 13 belongs to week 1 and day 14 to week 2, so
    // the weekly answer no longer fits the current week when it arrives and is dropped.
    tarn::NCMBEventManager::SetEventCourseDay(14);  // the clock read in between says week 2
    Settle();
    EXPECT_EQ(gm->WeeklyRankingCount, 0);
    EXPECT_FALSE(gm->WeeklyRanking[0].IsEnablePlayer()) << "the rows stay reset";
    EXPECT_EQ(gm->AllRankingCount, 1) << "the all-time board has no week";

    // Offline: rows are not reset and nothing is sent.
    gm->AllRanking[0].PlayerName(std::string("Kept"));
    // Being offline must be noticed before the rows are reset, or the player would lose the board
    // already on screen without getting a new one.
    store->SetReachability(eng::net::Reachability::NotReachable);
    backend->GetAllFishData(10);
    EXPECT_EQ(gm->AllRanking[0].PlayerName(), std::string("Kept"));
    EXPECT_TRUE(backend->IsConnectError());
}

}  // namespace
