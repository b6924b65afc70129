// The tournament lobby's rules and the end rank window's: lobby days, texts, the top three's
// shared places and filters, the own record and place, the draw of the replay rivals and the start
// point, and the record that counts at the end of an outing. Expected values come from the rules.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/types/TournamentReplayData.h"
#include "game/modes/tournaments/TournamentEndRank.h"
#include "game/modes/tournaments/TournamentLobby.h"

namespace {

using tarn::TournamentEndRank;
using tarn::TournamentLobby;
using LobbyRule = tarn::GameManagerTypes::TournamentConditionType;

constexpr int64_t kRulesCycle = 1000000000000;
constexpr int64_t kRulesField = 10000000;
const std::string kDash = "   -   ";

TEST(TournamentLobbyRules, LobbyDaysOfTheCurrentNextAndPastTournaments) {
    struct Case {
        int serverDay, index;
        bool past;
        int pastIndex, day;
    };
    const Case kCases[] = {
        {12, 0, false, 0, 12}, {12, 1, false, 0, 13},
        {12, 0, true, 0, 11},  {12, 0, true, 7, 4},  // 12 - 7 - 1
        {0, 0, true, 0, 9},                          // -1 + 10: yesterday on the calendar's first day
        {3, 0, true, 7, 5},                          // 3 - 8 = -5, + 10
        {0, 1, false, 0, 1},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(TournamentLobby::LobbyDay(c.serverDay, c.index, c.past, c.pastIndex), c.day)
            << c.serverDay << " " << c.index << " " << c.past << " " << c.pastIndex;
}

TEST(TournamentLobbyRules, TimeLeftAndTheFishingDayReadWithoutBlanks) {
    EXPECT_EQ(TournamentLobby::TimeLeftText(5, 7, true, false), "29Hour7Minute");
    EXPECT_EQ(TournamentLobby::TimeLeftText(5, 7, false, false), "5Hour7Minute");
    EXPECT_EQ(TournamentLobby::TimeLeftText(5, 7, false, true), "5時間7分");
    EXPECT_EQ(TournamentLobby::TimeLeftText(0, 0, true, true), "24時間0分");
    EXPECT_EQ(TournamentLobby::ClockText(6, 0), "06:00");
    EXPECT_EQ(TournamentLobby::ClockText(19, 59), "19:59");
    EXPECT_EQ(TournamentLobby::ClockText(12, 5), "12:05");
}

TEST(TournamentLobbyRules, TheWetlandsShowNoWinterAndTheRiverNoSpringOrSummer) {
    struct Case {
        int course, season, shown;
    };
    // Seasons: 0 spring, 1 summer, 2 autumn, 3 winter; courses 2 and 4 the wetlands, 5 the river.
    const Case kCases[] = {{2, 3, 0}, {4, 3, 0}, {2, 1, 1}, {5, 0, 2}, {5, 1, 2},
                           {5, 3, 3}, {0, 3, 3}, {1, 0, 0}, {3, 2, 2}, {4, 2, 2}};
    for (const Case& c : kCases)
        EXPECT_EQ(TournamentLobby::ShownSeason(c.course, c.season), c.shown) << c.course << " " << c.season;
}

TEST(TournamentLobbyRules, PicturesOfTheTournamentAndItsCourse) {
    EXPECT_EQ(TournamentLobby::CoursePicture(0, 0), "tournaments_stage_thunder_s");
    EXPECT_EQ(TournamentLobby::CoursePicture(5, 1), "tournaments_stage_red_c");
    EXPECT_EQ(TournamentLobby::CoursePicture(3, 0), "tournaments_stage_lake_s");
    EXPECT_EQ(TournamentLobby::CoursePicture(2, 2), "tournaments_stage_north_s") << "rain has no picture";
    EXPECT_EQ(TournamentLobby::TournamentPicture(3, true), "tournaments_img03_jp");
    EXPECT_EQ(TournamentLobby::TournamentPicture(9, false), "tournaments_img09_en");
}

TEST(TournamentLobbyRules, OrdinalsExistOnlyForTheFirstThreePlaces) {
    struct Case {
        int place;
        const char* en;
    };
    const Case kCases[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"}, {11, "th"},
                           {12, "th"}, {21, "th"}, {22, "th"}, {0, "th"}, {-1, "th"}};
    for (const Case& c : kCases) {
        EXPECT_EQ(TournamentLobby::RankUnit(c.place, false), c.en) << c.place;
        EXPECT_EQ(TournamentLobby::RankUnit(c.place, true), "位") << c.place;
    }
}

struct LobbyRulesRanker {
    const char* name;
    int64_t score;
    int face = 1, clothes = 2;
};
TournamentLobby::TopRankers LobbyRulesRankers(const std::vector<LobbyRulesRanker>& list) {
    TournamentLobby::TopRankers rows;
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i] = std::make_unique<tarn::TournamentTopRankerData>();
        if (i < list.size()) {
            rows[i]->PlayerName = list[i].name;
            rows[i]->RankingData = list[i].score;
            rows[i]->AvatarFace = list[i].face;
            rows[i]->AvatarClothes = list[i].clothes;
        }
    }
    return rows;
}
int64_t LobbyRulesScore(int cycle, int count, int64_t weight) {
    return cycle * kRulesCycle + count * kRulesField + weight;
}

TEST(TournamentLobbyRules, TheTopThreeShareThePlacesOfEqualScores) {
    struct Case {
        const char* what;
        std::vector<LobbyRulesRanker> list;
        std::array<int, 3> places;  // 0: empty
        std::array<const char*, 3> names;
    };
    const Case kCases[] = {
        {"two equal, then lower",
         {{"A", LobbyRulesScore(2, 5, 100)},
          {"B", LobbyRulesScore(2, 5, 100)},
          {"C", LobbyRulesScore(2, 4, 0)}},
         {1, 1, 3},
         {"A", "B", "C"}},
        {"all equal",
         {{"A", LobbyRulesScore(2, 5, 0)}, {"B", LobbyRulesScore(2, 5, 0)}, {"C", LobbyRulesScore(2, 5, 0)}},
         {1, 1, 1},
         {"A", "B", "C"}},
        {"record 0 of a later cycle is passed over",
         {{"Old", LobbyRulesScore(3, 9, 0)},
          {"A", LobbyRulesScore(2, 5, 0)},
          {"B", LobbyRulesScore(2, 4, 0)},
          {"C", LobbyRulesScore(2, 3, 0)}},
         {1, 2, 3},
         {"A", "B", "C"}},
        {"fewer than three",
         {{"A", LobbyRulesScore(2, 5, 0)}},
         {1, 0, 0},
         {"A", kDash.c_str(), kDash.c_str()}},
        {"beyond the caps and nameless records are passed over",
         {{"Huge", LobbyRulesScore(2, 10000, 0)},
          {"", LobbyRulesScore(2, 7, 0)},
          {"A", LobbyRulesScore(2, 6, 0)}},
         {1, 0, 0},
         {"A", kDash.c_str(), kDash.c_str()}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto rows = LobbyRulesRankers(c.list);
        const auto slots = TournamentLobby::TopThree(rows, int(c.list.size()), 2, LobbyRule::FishNum);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(slots[size_t(i)].taken, c.places[size_t(i)] != 0) << i;
            EXPECT_EQ(slots[size_t(i)].name, c.names[size_t(i)]) << i;
            const int sprite = c.places[size_t(i)] != 0 ? c.places[size_t(i)] : i + 1;
            EXPECT_EQ(slots[size_t(i)].PlaceSprite(), "num_b_" + std::to_string(sprite)) << i;
        }
    }
}

TEST(TournamentLobbyRules, TopRankersBeyondTheReceivedCountAreNotShown) {
    const auto rows = LobbyRulesRankers({{"A", LobbyRulesScore(2, 5, 0)}, {"B", LobbyRulesScore(2, 4, 0)}});
    const auto slots = TournamentLobby::TopThree(rows, 1, 2, LobbyRule::FishNum);
    EXPECT_TRUE(slots[0].taken);
    EXPECT_FALSE(slots[1].taken) << "a record left over from an earlier answer";
    // A failed request leaves cleared records (score 0, cycle 0): outside cycle 0 none is taken.
    const auto cleared = LobbyRulesRankers({{"", 0}, {"", 0}});
    for (const auto& s : TournamentLobby::TopThree(cleared, 2, 2, LobbyRule::FishNum)) EXPECT_FALSE(s.taken);
}

TEST(TournamentLobbyRules, AnotherPlayersPictureIdsStayWithinTheTwentyPictures) {
    const auto rows = LobbyRulesRankers({{"A", LobbyRulesScore(2, 5, 0), 20, 19},
                                         {"B", LobbyRulesScore(2, 4, 0), 19, 20},
                                         {"C", LobbyRulesScore(2, 3, 0), -1, 0}});
    const auto slots = TournamentLobby::TopThree(rows, 3, 2, LobbyRule::FishNum);
    EXPECT_EQ(slots[0].FaceSprite(), "icon_character000") << "there is no picture 20";
    EXPECT_EQ(slots[0].ClothesSprite(), "icon_character_body019");
    EXPECT_EQ(slots[1].FaceSprite(), "icon_character019");
    EXPECT_EQ(slots[1].ClothesSprite(), "icon_character_body000");
    EXPECT_EQ(slots[2].FaceSprite(), "icon_character000");
}

TEST(TournamentLobbyRules, TheBoardsCapsPerCondition) {
    struct Case {
        LobbyRule rule;
        int64_t value;
        bool within;
    };
    const Case kCases[] = {
        {LobbyRule::FishNum, 9999 * kRulesField + 9999999, true},
        {LobbyRule::FishNum, 10000 * kRulesField, false},
        {LobbyRule::MaxLength, 99999 * kRulesField + 9999999, true},  // 999.99 cm
        {LobbyRule::MaxLength, 100000 * kRulesField, false},
        {LobbyRule::TotalWeight, 9999999, true},  // 99999.99 g
        {LobbyRule::TotalWeight, 10000000, false},
        {LobbyRule::TotalWeight, -1, false},
    };
    for (const Case& c : kCases) EXPECT_EQ(TournamentLobby::WithinCaps(c.value, c.rule), c.within) << c.value;
}

TEST(TournamentLobbyRules, EnteredNeedsTheCycleAndInCycleZeroTheJoinFlag) {
    struct Case {
        int participation, cycle;
        bool joined, entered;
    };
    const Case kCases[] = {
        {0, 0, false, false},  // cycle 0, never joined: an unused slot reads cycle 0 too
        {0, 0, true, true},
        {3, 4, true, false},  // entered ten days earlier, not this cycle
        {4, 4, false, true},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(TournamentLobby::Entered(c.participation, c.cycle, c.joined), c.entered)
            << c.participation << " " << c.cycle << " " << c.joined;
}

TEST(TournamentLobbyRules, TheOwnRecordByConditionAndLanguage) {
    struct Case {
        LobbyRule rule;
        int64_t value;
        bool entered, jp;
        const char* text;
    };
    const Case kCases[] = {
        {LobbyRule::FishNum, 3 * kRulesField + 123456, true, true, "3"},
        {LobbyRule::FishNum, 3 * kRulesField, false, false, "   -   "},
        {LobbyRule::FishNum, 10000 * kRulesField, false, true,
         "9999"},  // the cap shows even when not entered
        {LobbyRule::MaxLength, 4523 * kRulesField + 150000, true, true, "45.23"},
        {LobbyRule::MaxLength, 4523 * kRulesField, true, false, "17.81"},     // 45.23 / 2.54 = 17.807
        {LobbyRule::MaxLength, 100000 * kRulesField, true, false, "999.99"},  // capped, unconverted
        {LobbyRule::MaxLength, 4523 * kRulesField, false, true, "   -   "},
        {LobbyRule::TotalWeight, 453592, true, false, "10.00"},  // 4535.92 g / 453.592
        {LobbyRule::TotalWeight, 453592, true, true, "4535.92"},
        {LobbyRule::TotalWeight, 10000000, true, false, "99999.99"},
        {LobbyRule::TotalWeight, 0, false, false, "   -   "},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(TournamentLobby::RecordText(c.rule, c.value, c.entered, c.jp), c.text)
            << c.value << " " << c.jp;
    EXPECT_EQ(TournamentLobby::RankText(true, 2), "2");
    EXPECT_EQ(TournamentLobby::RankText(true, -1), kDash) << "a failed count";
    EXPECT_EQ(TournamentLobby::RankText(false, 5), kDash);
}

TEST(TournamentLobbyRules, KeeperSizeAndRecordLabels) {
    EXPECT_EQ(TournamentLobby::KeeperSizeText(25, 10, true), "25");
    EXPECT_EQ(TournamentLobby::KeeperSizeText(25, 10, false), "10");
    EXPECT_EQ(TournamentLobby::KeeperSizeText(0, 0, true), " - ");
    EXPECT_EQ(TournamentLobby::KeeperSizeText(30, 0, false), " - ");
    struct Case {
        LobbyRule rule;
        bool jp;
        const char *kind, *unit;
        bool totalWeight;
    };
    const Case kCases[] = {
        {LobbyRule::FishNum, true, "common/num", "common/fish_num_unit", false},
        {LobbyRule::FishNum, false, "common/num", "common/fish_num_unit", false},
        {LobbyRule::MaxLength, true, "common/length", "common/length_unit_jp", false},
        {LobbyRule::MaxLength, false, "common/length", "common/length_unit", false},
        {LobbyRule::TotalWeight, true, "common/total_weight2", "common/weight_unit_jp", false},
        {LobbyRule::TotalWeight, false, "", "common/weight_unit", true},
    };
    for (const Case& c : kCases) {
        const auto labels = TournamentLobby::Labels(c.rule, c.jp);
        EXPECT_EQ(labels.kind, c.kind) << int(c.rule) << c.jp;
        EXPECT_EQ(labels.unit, c.unit) << int(c.rule) << c.jp;
        EXPECT_EQ(labels.totalWeight, c.totalWeight) << int(c.rule) << c.jp;
    }
}

TEST(TournamentLobbyRules, GoingFishingDrawsOneOfTheBestFiveOneOfTheNextFiveAndOneOfNineStarts) {
    std::set<int> as, bs, ks;
    for (int seed = 0; seed < 400; ++seed) {
        eng::Random::InitState(seed);
        const TournamentLobby::Pick p = TournamentLobby::DrawRivalsAndStart();
        ASSERT_GE(p.a, 0);
        ASSERT_LT(p.a, 5);
        ASSERT_GE(p.b, 5);
        ASSERT_LT(p.b, 10);
        ASSERT_GE(p.k, 0);
        ASSERT_LT(p.k, 9);
        as.insert(p.a);
        bs.insert(p.b);
        ks.insert(p.k);
    }
    EXPECT_EQ(as.size(), 5u);
    EXPECT_EQ(bs.size(), 5u);
    EXPECT_EQ(ks.size(), 9u);
    EXPECT_EQ(TournamentLobby::AnalyticsAction(12, 1), "Tournament 3");
    EXPECT_EQ(TournamentLobby::AnalyticsAction(19, 1), "Tournament 0");
}

TEST(TournamentEndRankRules, ThePlaceWithItsOrdinal) {
    struct Case {
        int place;
        bool jp;
        const char* text;
    };
    const Case kCases[] = {{-1, true, " - 位"}, {-1, false, " - th"}, {1, false, "1st"},   {2, false, "2nd"},
                           {3, false, "3rd"},   {11, false, "11th"},  {21, false, "21th"}, {2, true, "2位"}};
    for (const Case& c : kCases) EXPECT_EQ(TournamentEndRank::PlaceText(c.place, c.jp), c.text) << c.place;
}

TEST(TournamentEndRankRules, TheCountedRecordIsTheBetterOfThisOutingAndTheSavedEntryOfTheCycle) {
    struct Case {
        const char* what;
        LobbyRule rule;
        int64_t saved;
        bool sameCycle;
        TournamentEndRank::Outing outing;
        bool jp;
        const char *value, *label;
    };
    const Case kCases[] = {
        // The saved count already holds this outing's 3 and an earlier outing's 2.
        {"fish count, same cycle",
         LobbyRule::FishNum,
         LobbyRulesScore(1, 5, 0),
         true,
         {0, 0, 3},
         true,
         "5匹",
         "common/total_fish_num"},
        {"fish count, saved of another cycle",
         LobbyRule::FishNum,
         LobbyRulesScore(0, 5, 0),
         false,
         {0, 0, 3},
         true,
         "3匹",
         "common/total_fish_num"},
        {"fish count in English",
         LobbyRule::FishNum,
         LobbyRulesScore(1, 5, 0),
         true,
         {0, 0, 3},
         false,
         "5",
         "common/total_fish_num"},
        {"length, this outing longer",
         LobbyRule::MaxLength,
         kRulesCycle + 4000 * kRulesField,
         true,
         {45.5f, 0, 1},
         true,
         "45.50cm",
         "common/length"},
        {"length in inches",
         LobbyRule::MaxLength,
         kRulesCycle + 4000 * kRulesField,
         true,
         {45.5f, 0, 1},
         false,
         "17.91in",
         "common/length"},  // 45.5 / 2.54 = 17.913
        {"length, saved longer",
         LobbyRule::MaxLength,
         kRulesCycle + 5000 * kRulesField,
         true,
         {45.5f, 0, 1},
         true,
         "50.00cm",
         "common/length"},
        {"weight, saved heavier",
         LobbyRule::TotalWeight,
         kRulesCycle + 300000,
         true,
         {0, 2500, 3},
         true,
         "3000.00g",
         "common/total_weight"},
        {"weight in pounds",
         LobbyRule::TotalWeight,
         kRulesCycle + 300000,
         true,
         {0, 2500, 3},
         false,
         "6.61lbs",
         "common/total_weight"},  // 3000 / 453.592 = 6.614
        {"weight, saved of another cycle",
         LobbyRule::TotalWeight,
         300000,
         false,
         {0, 2500, 3},
         true,
         "2500.00g",
         "common/total_weight"},
    };
    for (const Case& c : kCases) {
        const auto r = TournamentEndRank::CountedRecord(c.rule, c.saved, c.sameCycle, c.outing, c.jp);
        EXPECT_EQ(r.value, c.value) << c.what;
        EXPECT_EQ(r.label, c.label) << c.what;
    }
}

TEST(TournamentEndRankRules, TheWindowShowsOnlyWhileTheTournamentIsOpen) {
    struct Case {
        int n, day;
        bool shown;
    };
    const Case kCases[] = {{2, 12, true}, {3, 12, true}, {4, 12, false},
                           {0, 19, true}, {9, 19, true}, {8, 19, false}};
    for (const Case& c : kCases)
        EXPECT_EQ(TournamentEndRank::PanelShown(c.n, c.day), c.shown) << c.n << " " << c.day;
}

}  // namespace
