// The words the event screens build: goals of each screen in both languages, the own rank, the
// time left in the week, the unit and description files.
#include <gtest/gtest.h>

#include "game/menus/EventScreenTexts.h"

namespace {

using tarn::EventScreenTexts;
using Screen = EventScreenTexts::Screen;

TEST(EventScreenTexts, GoalsAreWordedPerScreenAndLanguage) {
    struct Case {
        int kind;
        int64_t goal;
        bool english;
        Screen screen;
        const char* text;
    };
    const Case kCases[] = {
        {5, 10, false, Screen::Current, "魚を10匹釣ろう！"},
        {5, 10, true, Screen::Current, "Catch 10 fish!"},
        {14, 3, false, Screen::Current, "3ビンゴを完成させよう！"},
        {14, 3, true, Screen::Current, "Complete 3bingo!"},
        {14, 3, true, Screen::Previous, "Complete the 3bingo!"},
        {14, 3, true, Screen::RewardWindow, "Complete the 3bingo!"},
        {9, 500, true, Screen::Current, "Collect 500 coins!"},
        {9, 500, true, Screen::RewardWindow, "Collecct 500 coins!"},
        {16, 2, true, Screen::Previous, "Catch 2 fishes over 2 lbs.!"},
        {0, 5, true, Screen::Current, "Clear the 5 missions!"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(EventScreenTexts::GoalText(c.kind, c.goal, c.english, c.screen), c.text) << c.kind;
    EXPECT_EQ(EventScreenTexts::AllClearText(14, true, Screen::Current), "Complete the bingo!");
    EXPECT_EQ(EventScreenTexts::AllClearText(14, true, Screen::Previous), "Complete bingo!");
    EXPECT_EQ(EventScreenTexts::AllClearText(7, false, Screen::Current), "ラージマウスバスを釣ろう！");
}

TEST(EventScreenTexts, RanksAndTimeLeft) {
    struct Rank {
        int rank;
        bool english, shown;
        const char* text;
    };
    // The game's own ordinals: 21 and 22 take "th" too.
    const Rank kRanks[] = {{1, true, true, "1st"},      {2, true, true, "2nd"},       {3, true, true, "3rd"},
                           {12, true, true, "12th"},    {21, true, true, "21th"},     {5, false, true, "5位"},
                           {0, true, false, "  -  th"}, {-1, false, false, "  -  位"}};
    for (const Rank& r : kRanks)
        EXPECT_EQ(EventScreenTexts::RankText(r.rank, r.english, r.shown), r.text) << r.rank;

    struct Left {
        int hour, minute, day;
        bool english;
        const char* text;
    };
    // Day 20 is the week's last day (20 mod 7 = 6): the hours of today only. Day 14 is its first:
    // 5 + 24 × 6 = 149.
    const Left kLeft[] = {{5, 7, 20, true, "5hr. 7min."},
                          {5, 7, 20, false, "5時間7分"},
                          {5, 7, 14, true, "149hr. 7min."},
                          {0, 0, -3, false, "144時間0分"}};
    for (const Left& l : kLeft)
        EXPECT_EQ(EventScreenTexts::TimeLeftText(l.hour, l.minute, l.day, l.english), l.text) << l.day;
}

TEST(EventScreenTexts, UnitAndDescriptionFiles) {
    EXPECT_EQ(EventScreenTexts::UnitFile(0), "event/event_ranking_mission_clear");
    EXPECT_EQ(EventScreenTexts::UnitFile(14), "event/event_ranking_bingo");
    EXPECT_EQ(EventScreenTexts::UnitFile(6), "common/num");
    // Day 112: group 2, cycle 2, the third kind of the group.
    EXPECT_EQ(EventScreenTexts::DescriptionFile(112), "event/event_description_02_02");
    EXPECT_EQ(EventScreenTexts::DescriptionFile(-5), "event/event_description_00_00");
}

}  // namespace
