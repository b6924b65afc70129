// The rewards of finished tournaments, worked out from the rules: which of the eight days before
// today owe one, the place bands with trophy, coins and words, and the payment, made once, saved
// with its paid mark, counted for the coin race only within the race's first six days.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_TournamentData.h"
#include "game/modes/tournaments/TournamentReward.h"
#include "game/online/NCMBEventManager.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"

namespace tarn {
namespace {

TEST(TournamentRewardBands, EachPlaceFallsInItsBandWithItsTrophyAndCoins) {
    struct Case {
        int rank, band, coins;
        TrophyType trophy;
        const char* icon;
    };
    const Case kCases[] = {
        {1, 0, 2000, TrophyType::Gold, "trophy_icon_m_gold"},
        {2, 1, 1500, TrophyType::Gold, "trophy_icon_m_gold"},
        {5, 1, 1500, TrophyType::Gold, "trophy_icon_m_gold"},
        {6, 2, 1000, TrophyType::Silver, "trophy_icon_m_silver"},
        {20, 2, 1000, TrophyType::Silver, "trophy_icon_m_silver"},
        {21, 3, 500, TrophyType::Boronze, "trophy_icon_m_bronze"},
        {100, 3, 500, TrophyType::Boronze, "trophy_icon_m_bronze"},
        {101, 4, 300, TrophyType::Boronze, "trophy_icon_m_bronze"},
        {150, 4, 300, TrophyType::Boronze, "trophy_icon_m_bronze"},
    };
    for (const Case& c : kCases) {
        const TournamentReward::Band b = TournamentReward::BandOf(c.rank);
        EXPECT_EQ(b.index, c.band) << c.rank;
        EXPECT_EQ(b.coins, c.coins) << c.rank;
        EXPECT_EQ(b.trophy, c.trophy) << c.rank;
        EXPECT_STREQ(b.icon, c.icon) << c.rank;
    }
}

TEST(TournamentRewardBands, TheWordsOfEachBandInBothLanguages) {
    struct Case {
        int rank, tournament;
        bool english;
        const char *first, *second, *third;
    };
    const Case kCases[] = {
        {1, 0, true, "Congratulation!", "You've won in Wetland Cup!", "You've earned a gold trophy!"},
        {1, 0, false, "おめでとうございます！", "ウェットランドカップで優勝しました！",
         "ゴールドトロフィーを獲得！"},
        {3, 2, true, "Congratulation!", "You've ranked in Thunder Lake Cup!", "You've earned a gold trophy!"},
        {3, 2, false, "おめでとうございます！", "サンダーレイクカップで上位入賞しました！",
         "ゴールドトロフィーを獲得！"},
        {6, 9, false, "おめでとうございます！", "ニジマス王選手権で入賞しました！",
         "シルバートロフィーを獲得！"},
        {20, 9, true, "Congratulation!", "You've ranked in Rainbow Trout Championship!",
         "You've earned a silver trophy!"},
        {21, 3, false, "トーナメントへの参加お疲れ様でした。", "レッドリバーカップで100位内に入賞しました！",
         "ブロンズトロフィーを獲得！"},
        {100, 3, true, "Thank you for joining this tournament.", "You've ranked in Red River Cup!",
         "You've earned a bronze trophy!"},
        // Below 100th the first line is empty and the thanks move down.
        {101, 5, true, "", "Thank you for joining this tournament.", "You've earned a bronze trophy!"},
        {101, 5, false, "", "トーナメントへの参加お疲れ様でした。", "ブロンズトロフィーを獲得！"},
    };
    for (const Case& c : kCases) {
        const auto words =
            TournamentReward::Descriptions(TournamentReward::BandOf(c.rank), c.tournament, c.english);
        EXPECT_EQ(words.description00, c.first) << c.rank << c.english;
        EXPECT_EQ(words.description01, c.second) << c.rank << c.english;
        EXPECT_EQ(words.description02, c.third) << c.rank << c.english;
    }
}

TEST(TournamentRewardBands, PlacesReadWithTheirSuffix) {
    struct Case {
        int rank;
        bool english;
        const char* text;
    };
    // Only 1, 2 and 3 take st, nd and rd; 11 to 13 and 21 to 23 take th like every other place.
    const Case kCases[] = {{1, true, "1st"},   {2, true, "2nd"},   {3, true, "3rd"},   {4, true, "4th"},
                           {11, true, "11th"}, {21, true, "21th"}, {22, true, "22th"}, {101, true, "101th"},
                           {1, false, "1位"},  {22, false, "22位"}};
    for (const Case& c : kCases) EXPECT_EQ(TournamentReward::PlaceText(c.rank, c.english), c.text) << c.rank;
}

TEST(TournamentRewardBands, TheCoinRaceCountsTournamentsOfItsFirstSixDays) {
    struct Case {
        int kind, start, day;
        bool counts;
    };
    const Case kCases[] = {
        {9, 119, 119, true},  {9, 119, 124, true},  // the first and the sixth day
        {9, 119, 125, false},                       // the seventh day
        {9, 119, 118, false},                       // before the race
        {7, 119, 120, false},                       // another event
    };
    for (const Case& c : kCases)
        EXPECT_EQ(TournamentReward::CoinRaceCounts(c.kind, c.start, c.day), c.counts)
            << c.kind << " " << c.day;
}

class TournamentRewardWithManager : public test::GameManagerFixture {
  protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        for (int t = 0; t < 10; ++t) Player().setTournamentParticipationFlag(t, false);
    }
    void TearDown() override {
        NCMBEventManager::SetEventCourseDay(0);
        GameManagerFixture::TearDown();
    }
    SaveData::PlayerData& Player() { return gm->PlayerData(); }
    // The entry of the tournament held on `day`, not paid yet.
    void Entered(int day) {
        Player().setTournamentParticipationIndex(day % 10, day / 10);
        Player().setTournamentParticipationFlag(day % 10, true);
    }
    static std::unique_ptr<SaveData> Reread() {
        auto save = std::make_unique<SaveData>();
        save->Load();
        return save;
    }
};

TEST_F(TournamentRewardWithManager, TheEightDaysBeforeTodayCarryAMarkWhileTheirEntryIsUnpaid) {
    struct Case {
        const char* what;
        int serverDay;
        std::vector<int> entered;  // days whose entry waits
        std::array<bool, 8> marks;
        int first;
    };
    const Case kCases[] = {
        {"yesterday and the day before",
         25,
         {24, 23},
         {true, true, false, false, false, false, false, false},
         0},
        {"eight days back is the last slot",
         25,
         {17},
         {false, false, false, false, false, false, false, true},
         7},
        {"nine days back is past the index", 25, {16}, {}, -1},
        {"today's tournament is not past", 25, {25}, {}, -1},
        // Day 14 held tournament 4 of cycle 1; the entry of day 4 (cycle 0) owes nothing on day 15.
        {"the same number a cycle earlier", 15, {4}, {}, -1},
        // Server day 3: slots 3 to 7 stand for days -1 to -5, when no tournament was held.
        {"before the calendar began", 3, {0}, {false, false, true, false, false, false, false, false}, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        for (int t = 0; t < 10; ++t) Player().setTournamentParticipationFlag(t, false);
        for (int d : c.entered) Entered(d);
        EXPECT_EQ(TournamentReward::PendingSlots(*gm, c.serverDay), c.marks);
        EXPECT_EQ(TournamentReward::FirstPendingSlot(*gm, c.serverDay), c.first);
    }
}

TEST_F(TournamentRewardWithManager, DaysBeforeTheCalendarShowTheNumbersCountedBack) {
    // Server day 3: slots 3 to 7 show tournaments 9, 8, 7, 6 and 5.
    const int expected[8] = {2, 1, 0, 9, 8, 7, 6, 5};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(TournamentReward::TournamentOfDay(TournamentReward::DayOfSlot(3, k)), expected[k]) << k;
}

TEST_F(TournamentRewardWithManager, ARewardIsPaidOnceAndSavedWithItsPaidMark) {
    struct Case {
        const char* what;
        int rank, tournament;
        int coins;  // 0: nothing paid
        int gold, silver, bronze;
    };
    const Case kCases[] = {
        {"first place in tournament 0", 1, 0, 2000, 1, 0, 0},
        {"fifth", 5, 1, 1500, 1, 0, 0},
        {"sixth", 6, 2, 1000, 0, 1, 0},
        {"twenty-first", 21, 3, 500, 0, 0, 1},
        {"one hundred and first", 101, 4, 300, 0, 0, 1},
        {"a failed count (-1) keeps it waiting", -1, 5, 0, 0, 0, 0},
        {"a place never asked (0) keeps it waiting", 0, 6, 0, 0, 0, 0},
    };
    NCMBEventManager::SetEventCourseDay(40);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        gm->PlayerData().Money(1000);
        const int day = 30 + c.tournament;  // held in cycle 3
        Entered(day);
        const auto pay = TournamentReward::Pay(*gm, c.rank, c.tournament);
        ASSERT_EQ(pay.has_value(), c.coins > 0);
        EXPECT_EQ(gm->PlayerMoney(), 1000 + c.coins);
        auto saved = Reread();
        if (!pay) {
            EXPECT_TRUE(gm->PlayerData().getTournamentParticipationFlag(c.tournament));
            EXPECT_TRUE(TournamentReward::IsPending(*gm, day));
            continue;
        }
        EXPECT_EQ(pay->day, day);
        EXPECT_FALSE(pay->coinRace);
        // The coins, the paid mark and the trophy are on disk.
        EXPECT_EQ(saved->playerData->Money(), 1000 + c.coins);
        EXPECT_FALSE(saved->playerData->getTournamentParticipationFlag(c.tournament));
        EXPECT_EQ(saved->tournamentData->getGoldTrophyNum(c.tournament), c.gold);
        EXPECT_EQ(saved->tournamentData->getSilverTrophyNum(c.tournament), c.silver);
        EXPECT_EQ(saved->tournamentData->getBronzeTrophyNum(c.tournament), c.bronze);
        EXPECT_FALSE(TournamentReward::IsPending(*gm, day));
        // A second call, as a redraw of the lobby would make, pays nothing more.
        EXPECT_FALSE(TournamentReward::Pay(*gm, c.rank, c.tournament).has_value());
        EXPECT_EQ(gm->PlayerMoney(), 1000 + c.coins);
        EXPECT_EQ(gm->getGoldTrophyNum(c.tournament), c.gold);
    }
    EXPECT_FALSE(TournamentReward::Pay(*gm, 1, 10).has_value()) << "no tournament 10";
}

TEST_F(TournamentRewardWithManager, AFullTrophyCounterStaysFullAndTheCoinsArePaid) {
    Entered(32);
    gm->setSilverTrophyNum(2, 9999);
    gm->PlayerData().Money(0);
    ASSERT_TRUE(TournamentReward::Pay(*gm, 7, 2).has_value());
    // The counter itself stops at 9999 (the screens read at most 999 of it).
    EXPECT_EQ(Reread()->tournamentData->mSilverTrophyNum[2], 9999);
    EXPECT_EQ(gm->PlayerMoney(), 1000);
}

TEST_F(TournamentRewardWithManager, TheCoinRaceCountsTheRewardOfATournamentOfItsFirstSixDays) {
    // Day 119 begins a coin race (kind 9); the race's counter takes the coins of days 119..124.
    NCMBEventManager::SetEventCourseDay(125);
    ASSERT_EQ(gm->CurrentEvent(), TournamentReward::CoinRaceEvent);
    gm->setStartEventDay(119);
    struct Case {
        int day;
        int race;
    };
    const Case kCases[] = {{120, 1500}, {125, 0}};
    for (const Case& c : kCases) {
        gm->EventDataReset();
        Entered(c.day);
        const auto pay = TournamentReward::Pay(*gm, 3, c.day % 10);
        ASSERT_TRUE(pay.has_value());
        EXPECT_EQ(pay->coinRace, c.race > 0) << c.day;
        EXPECT_EQ(gm->getEventData00(), c.race) << c.day;
        EXPECT_EQ(Reread()->eventData->getEventData00(), c.race) << c.day;
    }
}

}  // namespace
}  // namespace tarn
