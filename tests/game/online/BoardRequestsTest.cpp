// The boards' requests against the store: the tournament board's entries with every value checked
// where it comes in (names as plain text, cut; picture ids out of range to 0; a missing profile id
// unset), the own place as the entries above the saved score plus one, the
// mission board's profiles by points and clears and the own place among them, and the fetch of a
// listed player's card; failures leave the neutral values.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/net/MemoryBackend.h"
#include "engine/net/Record.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/types/cTournamentParams.h"
#include "game/online/NCMBEventManager.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"
#include "tests/support/BackendSupport.h"

namespace {

using eng::net::Record;
// A tournament key is the cycle × 10^12 plus the score, so any entry of a later cycle sorts above
// any of an earlier one: 5 × 10^12 + 10 beats 4 × 10^12 + 900.
constexpr int64_t kRequestCycle = 1000000000000;

// The class name is fixed to tournament 3, so these entries answer requests for a day of that
// tournament, such as day 53. The profile id is made from the name ("p-Sora"); tests that need
// another one replace or remove it.
Record BoardEntry(const std::string& name, int64_t sort) {
    Record r("TournamentData3");
    r.Set("PlayerName", name);
    r.Set("ProfileId", std::string("p-") + name);
    r.Set("avatarFace", int32_t(4));
    r.Set("avatarBody", int32_t(5));
    r.Set("sort", sort);
    return r;
}

// The key packs points × 10000 + clears, so points decide and clears break ties: 300 points with
// 12 clears is 3,000,012. The object id is set by hand because the board and the card report it as
// the profile id.
Record MissionProfile(const std::string& id, const std::string& name, int64_t key) {
    Record r("ProfileData");
    r.SetObjectId(id);
    r.Set("PlayerName", name);
    r.Set("AvatarID", int32_t(6));
    r.Set("AvatarClothesID", int32_t(7));
    r.Set("MissionRankingData", key);
    return r;
}

class BoardRequestsTest : public tarn::test::GameManagerFixture {
  protected:
    tarn::NCMBEventManager* Backend() { return tarn::NCMBEventManager::Instance(); }
    // ASSERT_TRUE returns from this helper alone, so after a failure the calling test still goes
    // on to its own expectations.
    void Settle() { ASSERT_TRUE(tarn::test::SettleBackend()); }
};

TEST_F(BoardRequestsTest, TournamentEntriesAreCheckedWhereTheyComeIn) {
    // A score of 90 puts this entry in row 0. The name is longer than the twelve characters kept
    // and holds markup, which must survive as plain characters: "<b>Mallory</" is exactly twelve.
    Record hostile = BoardEntry("<b>Mallory</b> the Terrible of the North", 5 * kRequestCycle + 90);
    hostile.Set("avatarFace", int32_t(99));
    hostile.Set("avatarBody", int32_t(-3));
    // A missing key and an empty value have to stay apart: this entry must come out with an unset
    // profile id, the computer's below with a set but empty one.
    hostile.Remove("ProfileId");
    Record sora = BoardEntry("Sora", 5 * kRequestCycle + 10);
    Record computer = BoardEntry("Mori", 5 * kRequestCycle + 50);
    computer.Set("ProfileId", std::string());
    auto store = tarn::test::InstallMemoryBackend({tarn::test::SettingsRecord(), hostile, computer, sora});
    // Day 53: tournament 3 of cycle 5.
    Backend()->GetTournamentRankingData(53);
    // The count rises within the call, before any answer, and comes back to 0 when the answer
    // arrives; a count left standing would look like a request still open.
    EXPECT_EQ(Backend()->GetSyncConnectingCount(), 1);
    Settle();
    EXPECT_EQ(Backend()->GetSyncConnectingCount(), 0);
    // TournamentRank takes the number of entries received. The check is fatal since the rows read
    // below mean nothing if fewer came in.
    ASSERT_EQ(gm->TournamentRank, 3);
    const tarn::TournamentRankingData& first = gm->TournamentRanking[0];
    EXPECT_EQ(first.mPlayerName, std::optional<std::string>("<b>Mallory</"))
        << "drawn as plain text, cut to twelve characters";
    EXPECT_EQ(first.mAvatarFace, 0);
    EXPECT_EQ(first.mAvatarBody, 0);
    EXPECT_FALSE(first.mProfileId.has_value()) << "no key: unset, so no card opens";
    EXPECT_EQ(gm->TournamentRanking[1].mProfileId, std::optional<std::string>(""));
    EXPECT_EQ(gm->TournamentRanking[2].mRankingData, 5 * kRequestCycle + 10);
    // The rows past those received are cleared records.
    EXPECT_FALSE(gm->TournamentRanking[3].IsEnablePlayer());
    EXPECT_EQ(gm->TournamentRanking[3].mRankingData, 0);
}

// The place is one more than the number of entries with a greater key. Saved 50: the 90 and the 70
// are above and the tied 50 is not counted, so the place is 3.
TEST_F(BoardRequestsTest, TheOwnPlaceCountsTheEntriesAboveTheSavedScore) {
    struct Case {
        const char* what;
        int64_t own;
        bool fail;
        int place;
    };
    // The case with nothing saved shows that a 0 is not compared as it stands. Old's key, 4 ×
    // 10^12 + 900, is greater than 0 as well and would make the place 6; counting within cycle 5
    // finds A to D and gives 5. A failed count gives -1, which no real place can be.
    const Case kCases[] = {
        {"two above, one tied", 5 * kRequestCycle + 50, false, 3},
        {"best of all", 5 * kRequestCycle + 200, false, 1},
        {"nothing yet: the four entries of the cycle are above", 0, false, 5},
        {"a failed count", 5 * kRequestCycle + 50, true, -1},
    };
    for (const Case& c : kCases) {
        // Each pass installs a store of its own, so neither records nor a planned failure carry
        // over to the next case.
        auto store = tarn::test::InstallMemoryBackend(
            {tarn::test::SettingsRecord(), BoardEntry("A", 5 * kRequestCycle + 90),
             BoardEntry("B", 5 * kRequestCycle + 70), BoardEntry("C", 5 * kRequestCycle + 50),
             BoardEntry("D", 5 * kRequestCycle + 10), BoardEntry("Old", 4 * kRequestCycle + 900)});
        // The failure has to be planned before the request goes out, and by kind: the own place is
        // asked for with a count, not with a find.
        if (c.fail) store->FailNext(eng::net::CallKind::Count);
        gm->GetTournamentNum = 3;
        // The score is saved under index 3, the tournament that day 53 falls on, before the
        // request that compares against it.
        gm->setTournamentRankingScoreIndex(3, c.own);
        Backend()->GetTournamentRankingDataOwnRank(53, 2);
        Settle();
        EXPECT_EQ(gm->TournamentPlayerRank, c.place) << c.what;
        EXPECT_EQ(Backend()->GetSyncConnectingCount(), 0) << c.what;
        // This holds for the failed case too: the place becomes -1 without an error window being
        // prepared.
        EXPECT_FALSE(Backend()->ErrorLogCheckActive()) << "the boards' count opens no window";
    }
}

TEST_F(BoardRequestsTest, TheMissionBoardReadsProfilesByPointsAndClears) {
    auto store = tarn::test::InstallMemoryBackend(
        {tarn::test::SettingsRecord(), MissionProfile("a", "Ann", 300 * 10000 + 12),
         MissionProfile("b", "Ben", 300 * 10000 + 11), MissionProfile("c", "Cid", 120 * 10000 + 5),
         MissionProfile("z", "Zero", 0)});
    // List and own place are asked for together and settle together, which is why the count reads
    // 2 below. The own totals are set before the second request because it ranks them.
    Backend()->GetMissionClearProfileData();
    gm->SetMissionTotalPoint(300);
    gm->SetMissionTotalClear(11);
    Backend()->GetMissionClearOwnRank();
    EXPECT_EQ(Backend()->GetSyncConnectingCount(), 2);
    Settle();
    ASSERT_EQ(gm->RankingCount, 3) << "a profile without points is not asked for";
    const auto& rows = gm->SelectProfile();
    const char* kNames[] = {"Ann", "Ben", "Cid"};
    const int kPoints[] = {300, 300, 120}, kClears[] = {12, 11, 5};
    // Each row must give back the two halves of its key: 3,000,012 / 10000 is 300 points, and the
    // remainder 12 is the clears. Ann and Ben tie on points, so their order rests on the clears.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[size_t(i)]->mName, std::optional<std::string>(kNames[i]));
        EXPECT_EQ(rows[size_t(i)]->mMissionTotalPoint, kPoints[i]);
        EXPECT_EQ(rows[size_t(i)]->mMissionTotalClearNum, kClears[i]);
        EXPECT_EQ(rows[size_t(i)]->mAvatarID, 6);
        EXPECT_EQ(rows[size_t(i)]->mAvatarClothes, 7);
    }
    EXPECT_EQ(rows[0]->mProfileId, std::optional<std::string>("a"));
    // Ann alone is above 300 points and 11 clears.
    EXPECT_EQ(gm->EventPlayerRank, 2);

    // One failure is planned for each kind, as the list is a find and the place a count. They come
    // after a good round so that the old 3 rows and place 2 have to be overwritten, not merely
    // left at their defaults.
    store->FailNext(eng::net::CallKind::Find);
    store->FailNext(eng::net::CallKind::Count);
    Backend()->GetMissionClearProfileData();
    Backend()->GetMissionClearOwnRank();
    Settle();
    EXPECT_EQ(gm->RankingCount, 0) << "a failed list shows an empty board";
    EXPECT_EQ(gm->EventPlayerRank, -1);
    EXPECT_EQ(Backend()->GetSyncConnectingCount(), 0);
}

TEST_F(BoardRequestsTest, AListedPlayersCardIsFetchedByItsProfileId) {
    auto store = tarn::test::InstallMemoryBackend(
        {tarn::test::SettingsRecord(), MissionProfile("annId", "Ann", 300 * 10000 + 12)});
    // The id passed here is the record's object id, not a field of the profile.
    Backend()->GetOwnProfileData(std::string("annId"));
    Settle();
    EXPECT_EQ(gm->WeeklySelectProfile.mName, std::optional<std::string>("Ann"));
    EXPECT_EQ(gm->WeeklySelectProfile.mProfileId, std::optional<std::string>("annId"));
    // An id that names nothing keeps what the card holds; a text meant as a query is only a value.
    Backend()->GetOwnProfileData(std::string("x' OR '1'='1"));
    Settle();
    EXPECT_EQ(gm->WeeklySelectProfile.mName, std::optional<std::string>("Ann"));
    EXPECT_EQ(Backend()->GetSyncConnectingCount(), 0);
}

TEST_F(BoardRequestsTest, WithoutANetworkNothingIsSentAndTheErrorFlagIsSet) {
    auto store = tarn::test::InstallMemoryBackend();
    store->SetReachability(eng::net::Reachability::NotReachable);
    // An arbitrary mark: a request that cleared the board before looking at the network would lose
    // it.
    gm->TournamentRank = 7;
    Backend()->GetTournamentRankingData(53);
    Backend()->GetTournamentRankingDataOwnRank(53, 2);
    Backend()->GetMissionClearProfileData();
    Backend()->GetMissionClearOwnRank();
    Backend()->GetOwnProfileData(std::string("a"));
    // There is no settling before this check: with no network the five calls must return without
    // having raised the count at all.
    EXPECT_EQ(Backend()->GetSyncConnectingCount(), 0);
    EXPECT_TRUE(Backend()->IsConnectError());
    EXPECT_EQ(gm->TournamentRank, 7) << "the board builds from what the rows still hold";
}

}  // namespace
