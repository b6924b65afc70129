// The sign-in week: its stored form, the week on its first day, on a later day with a make-up day,
// long after, its rollover, a damaged preference, and the panel's tiles and presses.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/sprite/SpriteText.h"
#include "game/ads/channel/SignInWeek.h"
#include "game/ads/channel/SignViewInfo.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

SignInWeek::Date SignDay(int y, unsigned m, unsigned d) {
    return SignInWeek::Date{year(y), month(m), day(d)};
}

// A week from `first`, the days of `signedDays` (0-based) signed.
std::vector<SignInDate> SignWeekFrom(SignInWeek::Date first, std::initializer_list<int> signedDays) {
    std::vector<SignInDate> week;
    // The day is added through sys_days, so the count runs over month and year ends: from
    // 2026-12-30 the third entry, i = 2, is 2027-01-01.
    for (int i = 0; i < 7; ++i)
        week.push_back(
            {SignInWeek::FormatDate(SignInWeek::Date{std::chrono::sys_days(first) + std::chrono::days(i)}),
             false});
    // This runs once all seven entries exist, because the index is not range-checked: a signed day
    // has to be 0 to 6.
    for (int i : signedDays) week[size_t(i)].sign = true;
    return week;
}

TEST(SignInWeekRulesTest, TheStoredFormIsTheListWrapperWithoutSpaces) {
    const std::vector<SignInDate> week = SignWeekFrom(SignDay(2026, 12, 30), {0});
    const std::string text = SignInWeek::ToJson(week);
    // With a start position of 0, rfind can match at the very beginning or nowhere, so this is a
    // prefix test. The literal fixes the key order and the absence of spaces.
    EXPECT_EQ(
        text.rfind(
            R"({"target":[{"dateVal":"2026-12-30","sign":true},{"dateVal":"2026-12-31","sign":false},)", 0),
        0u);
    // The seventh day is 30 December plus six, 5 January of the next year. The closing brackets in
    // the pattern show that no eighth entry follows it.
    EXPECT_NE(text.find(R"({"dateVal":"2027-01-05","sign":false}]})"), std::string::npos);
    // FromJson gives an optional, and an empty one never equals a week, so this also fails if the
    // text is refused.
    EXPECT_EQ(SignInWeek::FromJson(text), week);
}

TEST(SignInWeekRulesTest, DatesAreReadExactly) {
    struct Case {
        const char* text;
        bool ok;
    };
    // The refused texts fail for two different reasons. 2027-02-29 and 2026-13-01 have the right
    // shape but name no real date, 2027 not being a leap year as 2028 is. The others break the
    // fixed ten-character form through a missing zero, a two-digit year, slashes, a leading space
    // or a letter.
    const Case kCases[] = {
        {"2026-12-30", true},  {"2028-02-29", true}, {"2027-02-29", false}, {"2026-13-01", false},
        {"2026-1-30", false},  {"26-12-30", false},  {"2026/12/30", false}, {" 2026-12-30", false},
        {"2026-12-3x", false}, {"", false}};
    for (const Case& c : kCases) EXPECT_EQ(SignInWeek::ParseDate(c.text).has_value(), c.ok) << c.text;
}

TEST(SignInWeekRulesTest, AWeekThatIsNotOneTheGameWroteStartsANewOne) {
    const char* kDamaged[] = {
        "not json",
        R"({"list":[]})",
        R"({"target":"x"})",
        R"({"target":[{"dateVal":"2026-12-30","sign":false}]})",  // one day, not seven
        R"({"target":[{"dateVal":"12/30","sign":false},{"dateVal":"x"},{"dateVal":"x"},{"dateVal":"x"},)"
        R"({"dateVal":"x"},{"dateVal":"x"},{"dateVal":"x"}]})",
        R"({"target":[1,2,3,4,5,6,7]})",
    };
    // The capture has to be open before the loop, since it is checked after the last text for the
    // line that reports the restart.
    eng::LogCapture log;
    for (const char* text : kDamaged) {
        EXPECT_FALSE(SignInWeek::FromJson(text).has_value()) << text;
        // Damage is handled in two steps: FromJson answers with nothing, and Begin takes that
        // absent week as a reason to start one from the date it is given. A caller can therefore
        // pass the result straight on without testing it.
        const SignInWeek::Setup setup = SignInWeek::Begin(SignInWeek::FromJson(text), SignDay(2026, 12, 30));
        EXPECT_TRUE(setup.started) << text;
        EXPECT_EQ(setup.week, SignWeekFrom(SignDay(2026, 12, 30), {})) << text;
    }
    EXPECT_TRUE(log.Contains("a new week starts"));
}

TEST(SignInWeekRulesTest, TheWeekOnEachDay) {
    struct Case {
        const char* what;
        // An empty list stands for nothing stored. Begin treats it as it treats an absent week and
        // starts a new one.
        std::vector<SignInDate> stored;
        SignInWeek::Date today;
        bool started;
        // This is the number of days from the week's first date to today, not an index held within
        // the week. From 28 December it is 2 on the 30th, 10 on 7 January and -1 on the 27th.
        int signNum;
        // A day can be pressed when it is unsigned and its index is not above signNum. With
        // signNum 2 and day 0 signed, that leaves indexes 1 and 2; with 10, each unsigned day
        // qualifies; with -1, none does.
        std::vector<bool> pressable;
    };
    const SignInWeek::Date first = SignDay(2026, 12, 28);
    const Case kCases[] = {
        {"nothing stored: seven days from today, the first pressable",
         {},
         first,
         true,
         0,
         {true, false, false, false, false, false, false}},
        {"third day, first signed: days 2 and 3",
         SignWeekFrom(first, {0}),
         SignDay(2026, 12, 30),
         false,
         2,
         {false, true, true, false, false, false, false}},
        {"ten days on, five signed: every unsigned day is a make-up day",
         SignWeekFrom(first, {0, 1, 3, 4, 5}),
         SignDay(2027, 1, 7),
         false,
         10,
         {false, false, true, false, false, false, true}},
        {"all seven signed, the seventh today: the week stays",
         SignWeekFrom(first, {0, 1, 2, 3, 4, 5, 6}),
         SignDay(2027, 1, 3),
         false,
         6,
         {false, false, false, false, false, false, false}},
        {"a week ahead of the clock: nothing to sign yet",
         SignWeekFrom(first, {}),
         SignDay(2026, 12, 27),
         false,
         -1,
         {false, false, false, false, false, false, false}},
    };
    for (const Case& c : kCases) {
        const SignInWeek::Setup setup = SignInWeek::Begin(c.stored, c.today);
        EXPECT_EQ(setup.started, c.started) << c.what;
        EXPECT_EQ(setup.SignNum, c.signNum) << c.what;
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(SignInWeek::Pressable(setup, i), c.pressable[size_t(i)]) << c.what << i;
    }
    // The day after a completed week a new one starts from that day.
    const SignInWeek::Setup next =
        SignInWeek::Begin(SignWeekFrom(first, {0, 1, 2, 3, 4, 5, 6}), SignDay(2027, 1, 4));
    // A new week needs both conditions: all seven days signed and the last one past. The same
    // signed week is kept on 3 January, its seventh day, and a week with gaps is kept even on 7
    // January so that its missed days can still be made up.
    EXPECT_TRUE(next.started);
    EXPECT_EQ(next.week, SignWeekFrom(SignDay(2027, 1, 4), {}));
}

// Builds a sign-in panel by hand, with a date the test controls and a record of the events it
// raises. A test that needs a stored week must write the preference before calling Panel(),
// because the panel has already read it when Panel() returns.
class SignInPanelTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The lambda reads the fixture's member each time it is called, so the panel sees the date
        // held there at that moment and not the machine's clock.
        SignViewInfo::SetToday([this] { return today; });
    }
    // The group, the tile factory and the listener are all in place before Step(), after which the
    // tests find the tiles built.
    SignViewInfo* Panel() {
        auto* go = eng::GameObject::Create("SignViewInfo");
        auto* panel = go->AddComponent<SignViewInfo>();
        panel->GroupView = eng::GameObject::Create("GroupView", go->transform());
        // The factory ignores its flag, so all tiles are built alike. They get the prompt, signed
        // and today objects but no ItemTigText, which means the panel must cope with a tile that
        // has no label.
        panel->MakeTile = [](bool, eng::Transform* parent) {
            auto* tile = eng::GameObject::Create("Tile", parent)->AddComponent<SignInItem>();
            tile->ItemTigGroup = eng::GameObject::Create("Prompt", tile->transform());
            tile->ItemComGroup = eng::GameObject::Create("Signed", tile->transform());
            tile->ItemNowBg = eng::GameObject::Create("Now", tile->transform());
            return tile;
        };
        // Each event is kept as the day's number, counted from 1, and whether that day is today.
        panel->m_Action.AddListener([this](int d, bool t) { events.emplace_back(d, t); });
        Step();
        return panel;
    }
    SignInWeek::Date today = SignDay(2026, 12, 30);
    std::vector<std::pair<int, bool>> events;
};

TEST_F(SignInPanelTest, AFirstPanelStoresItsWeekAndSignsTodayOnce) {
    SignViewInfo* panel = Panel();
    ASSERT_EQ(panel->Tiles().size(), 7u);
    // The new week is in the preferences before any press, with no day signed.
    EXPECT_EQ(SignInWeek::FromJson(eng::PlayerPrefs::GetString("SignInArr")), SignWeekFrom(today, {}));
    SignInItem* first = panel->Tiles()[0].Get();
    EXPECT_TRUE(first->isClick());
    EXPECT_TRUE(first->isNow());
    // index() counts from 1, while Tiles() and Press() count from 0.
    EXPECT_EQ(first->index(), 1);
    EXPECT_FALSE(panel->Tiles()[1]->isClick());
    // Of these three presses one raises an event. Tile 1 is tomorrow, and the second press on tile
    // 0 finds the day already signed by the first.
    panel->Press(1);  // not pressable
    panel->Press(0);
    panel->Press(0);
    EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{1, true}}));
    EXPECT_TRUE(first->isSignIn());
    EXPECT_TRUE(first->ItemComGroup->activeSelf());
    // The press itself writes the week back, so the signature is stored without a further call.
    EXPECT_EQ(SignInWeek::FromJson(eng::PlayerPrefs::GetString("SignInArr")), SignWeekFrom(today, {0}));
}

TEST_F(SignInPanelTest, AMadeUpDayIsToldApartFromToday) {
    // With the week starting on 28 December and today the 30th, tile 0 is signed, tile 1 is the
    // missed day, tile 2 is today and tile 3 is still to come.
    eng::PlayerPrefs::SetString("SignInArr", SignInWeek::ToJson(SignWeekFrom(SignDay(2026, 12, 28), {0})));
    SignViewInfo* panel = Panel();
    EXPECT_TRUE(panel->Tiles()[1]->isClick());
    EXPECT_TRUE(panel->Tiles()[1]->isRepair());
    EXPECT_EQ(panel->Tiles()[1]->ItemTigText.Get(), nullptr);
    EXPECT_TRUE(panel->Tiles()[2]->isNow());
    EXPECT_FALSE(panel->Tiles()[3]->isClick());
    panel->Press(1);
    panel->Press(2);
    // Both presses sign a day, and the flag tells them apart: false for the made-up day 2, true
    // for today, day 3.
    EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{2, false}, {3, true}}));
}

TEST_F(SignInPanelTest, ADamagedPreferenceStartsANewWeekAndStoresIt) {
    // The entry itself is well formed, but the list holds one day where a week needs seven, so its
    // signature is dropped with it.
    eng::PlayerPrefs::SetString("SignInArr", R"({"target":[{"dateVal":"2026-12-01","sign":true}]})");
    // Opened before the panel is built, because the preference is read, and the damage reported,
    // inside Panel().
    eng::LogCapture log;
    SignViewInfo* panel = Panel();
    EXPECT_TRUE(log.Contains("SignInArr"));
    EXPECT_TRUE(panel->Tiles()[0]->isClick());
    EXPECT_EQ(SignInWeek::FromJson(eng::PlayerPrefs::GetString("SignInArr")), SignWeekFrom(today, {}));
}

}  // namespace
}  // namespace tarn
