/*
 * Drives the debug menu with simulated taps and checks what its buttons draw and change. Each
 * registered scene builds a new menu and hands it the shared params, so a test turns button groups
 * on by setting flags there. The usual path is to open a scene, press the button that opens a
 * page, press a button on that page, and then read GUI::Calls, the player's state or the backend's
 * recorded requests. Buttons are addressed by position, so moving one in the menu means changing
 * the coordinates here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/ui/GUI.h"
#include "game/angler/PlayerExpTbl.h"
#include "game/core/GameManager.h"
#include "game/core/save/DateTime.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/debug/DebugManager.h"
#include "game/language/LanguageManager.h"
#include "game/online/NCMBEventManager.h"
#include "tests/engine/ui/TouchFeed.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::ui::GUI;
using eng::ui::GUICall;
using tarn::DebugManager;
using tarn::GameManager;
using Strings = std::vector<std::string>;

// A 960 × 640 screen, so the menu's grid is the screen's pixels.
class DebugMenu : public tarn::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Screen::SetSize(960, 640);
        eng::Host::InstallRecorders();
        feed = std::make_unique<tarn::test::TouchFeed>(engine());
        // One set for every menu the scenes build. Its flags outlast a scene load and may be
        // changed while a menu is open.
        params = std::make_shared<tarn::DebugParams>();
        params->isDebugMode = true;
        for (const char* name : {"Title", "Game"}) {
            // The builder runs at every load and points menu at the newest manager, so a copy of
            // the old pointer is stale after a load. It captures the fixture and must not run once
            // the test has ended.
            eng::SceneManager::RegisterScene(name, [this](eng::Scene&) {
                eng::GameObject::Create("GameManager")->AddComponent<GameManager>();
                eng::GameObject::Create("NCMBEventManager")->AddComponent<tarn::NCMBEventManager>();
                menu = eng::GameObject::Create("DebugManager")->AddComponent<DebugManager>();
                menu->debugParams = params;
            });
        }
    }
    void Open(const std::string& scene) {
        eng::SceneManager::LoadSceneImmediate(scene);
        // Runs one frame, so that GUI::Calls holds a pass of the new scene.
        Step();
    }
    // A tap in the middle of a button at a grid place (top-left origin, as the menu lays it out),
    // after a frame with the mouse up, as between a tester's taps. GUI::Calls then holds the pass of
    // the release, where the press took effect.
    void Press(float x, float y, float w = 100, float h = 30) {
        Step();
        // Touches count y from the bottom and the menu counts from the top, hence the subtraction.
        // Press(0, 100) touches x = 50, y = 640 - 115 = 525.
        feed->Down(0, x + w / 2, 640 - (y + h / 2));
        Step();
        feed->Up(0);
        Step();
    }
    static Strings Texts(GUICall::Kind kind) {
        Strings out;
        for (const GUICall& c : GUI::Calls())
            if (c.kind == kind) out.push_back(c.text);
        return out;
    }
    // Compares the whole text and accepts a call of any kind, so "Debug" does not match
    // "DebugCancel".
    static bool Shows(const std::string& text) {
        for (const GUICall& c : GUI::Calls())
            if (c.text == text) return true;
        return false;
    }
    static tarn::SaveData::PlayerData& Player() { return GameManager::Instance()->PlayerData(); }

    std::unique_ptr<tarn::test::TouchFeed> feed;
    std::shared_ptr<tarn::DebugParams> params;
    DebugManager* menu = nullptr;
};

TEST_F(DebugMenu, NothingShowsWithoutTheMasterSwitch) {
    params->isDebugMode = false;
    // A group's flag is set as well, to show that it has no effect while the master switch is off.
    params->isDebugFpsDisp = true;
    Open("Game");
    EXPECT_TRUE(GUI::Calls().empty());
}

TEST_F(DebugMenu, PagesOpenAndCloseAndTheFishingPageOnlyInTheFishingScene) {
    params->isDebugFpsDisp = true;
    Open("Title");
    EXPECT_EQ(Texts(GUICall::Kind::Button), (Strings{"Debug"}));
    ASSERT_FALSE(GUI::Calls().empty());
    EXPECT_EQ(GUI::Calls()[0].text, "■FPS30.00");
    // The visible colour is the product of the content colour and the style's text colour, so
    // neither is checked by itself.
    EXPECT_EQ(GUI::Calls()[0].contentColor * GUI::Calls()[0].style.textColor, eng::Color::cyan());
    Press(0, 100);
    EXPECT_TRUE(menu->debugButtonFlag);
    // Draws another pass, now with the page that the press has opened.
    Step();
    EXPECT_TRUE(Shows("DebugCancel"));
    EXPECT_FALSE(Shows("PlLvUp")) << "each group only with its own flag";
    EXPECT_FALSE(Shows("DebugFishing"));

    Open("Game");
    // The main page is not open in this new menu, so the fishing button depends on the scene and
    // not on that page.
    EXPECT_TRUE(Shows("DebugFishing"));
    Press(800, 150);
    Step();
    EXPECT_TRUE(Shows("DebugFishingCancel"));
}

TEST_F(DebugMenu, LevelStopsAtItsEndsAndTakesTheExperienceOfTheNewLevel) {
    params->isPlayerLvMode = true;
    Open("Title");
    Press(0, 100);
    struct Case {
        int level;
        bool up;
        int after;
        int exp;  // 15 × n × (n + 1) / 2 for the level n below the new one
    };
    // Up from 5 gives level 6, so n is 5 and the experience is 15 × 5 × 6 / 2 = 225. Down from 5
    // gives level 4, n is 3 and the result 90. At 99 and at 1 the level cannot move, and the -1
    // planted before the press must still be there.
    const Case kCases[] = {{5, true, 6, 225}, {5, false, 4, 90}, {99, true, 99, -1}, {1, false, 1, -1}};
    for (const Case& c : kCases) {
        GameManager::Instance()->PlayerLV(c.level);
        GameManager::Instance()->PlayerEXP(-1);
        Press(60, c.up ? 150 : 180);
        EXPECT_EQ(GameManager::Instance()->PlayerLV(), c.after) << c.level << (c.up ? " up" : " down");
        EXPECT_EQ(GameManager::Instance()->PlayerEXP(), c.exp) << c.level;
    }
    EXPECT_TRUE(Shows("LV1"));
    // The experience is the table's row for the new level, whatever the table holds.
    auto table = std::make_shared<tarn::PlayerExpTbl>();
    // Row 6 belongs to the level reached from 5. 1234 is not a multiple of 15, so the formula
    // above cannot produce it and it must come from this table.
    table->m_PlayerExpInfo[6].m_exp = 1234;
    GameManager::Instance()->m_PlayerExpInfoTbl = table;
    GameManager::Instance()->PlayerLV(5);
    Press(60, 150);
    EXPECT_EQ(GameManager::Instance()->PlayerEXP(), 1234);
}

TEST_F(DebugMenu, MoneyAndLuresStayInTheirRanges) {
    params->isMoner = true;
    params->isLureLvMode = true;
    Open("Title");
    Press(0, 100);
    struct Money {
        int before;
        bool up;
        int after;
    };
    // A press moves the money by 1000 and stops at 0 and 999999: 999500 would become 1000500 and
    // ends at 999999, and 500 would become -500 and ends at 0.
    const Money kMoney[] = {{5000, true, 6000}, {999500, true, 999999}, {500, false, 0}, {1500, false, 500}};
    for (const Money& m : kMoney) {
        Player().Money(m.before);
        Press(60, m.up ? 410 : 440);
        EXPECT_EQ(Player().Money(), m.after) << m.before;
    }
    // One press moves all four lures together. The start values include both ends of the range, so
    // 10 stays on the way up and 0 on the way down.
    const int start[] = {0, 1, 5, 10};
    for (int i = 0; i < 4; ++i) Player().setLureLv(i, start[i]);
    Press(60, 220);
    EXPECT_EQ((std::vector<int>{Player().getLureLv(0), Player().getLureLv(1), Player().getLureLv(2),
                                Player().getLureLv(3)}),
              (std::vector<int>{1, 2, 6, 10}));
    // Put back to the start values, because the press before has already raised them.
    for (int i = 0; i < 4; ++i) Player().setLureLv(i, start[i]);
    Press(60, 250);
    EXPECT_EQ((std::vector<int>{Player().getLureLv(0), Player().getLureLv(1), Player().getLureLv(2),
                                Player().getLureLv(3)}),
              (std::vector<int>{0, 1, 4, 9}));
}

TEST_F(DebugMenu, SizeClassButtonCyclesThroughTheClasses) {
    params->isFishSizeType = true;
    Open("Title");
    Press(0, 100);
    // The number runs from 0 to 3 and then returns to -1, the value a new menu starts with, so
    // five presses close the cycle.
    const struct {
        int sizeType;
        const char* label;
    } kSteps[] = {{0, "Monster"}, {1, "Big"}, {2, "Middle"}, {3, "Small"}, {-1, "None"}};
    Step();
    EXPECT_TRUE(Shows("None"));
    for (const auto& s : kSteps) {
        Press(60, 520);
        EXPECT_EQ(menu->debugSizeType, s.sizeType);
        // The label is read from a pass drawn after the press, once the new class is in place.
        Step();
        EXPECT_TRUE(Shows(s.label)) << s.label;
    }
}

TEST_F(DebugMenu, TestUploadsCheckTheDayThenTheProfile) {
    params->debugSendTournamentDummyData = true;
    Open("Title");
    Press(0, 100);
    tarn::NCMBEventManager* backend = tarn::NCMBEventManager::Instance();
    struct Case {
        int day;
        bool profile;
        Strings requests;
        const char* label;
    };
    // Each case gets one step further. With day 0 the menu asks only for the time, even though a
    // profile exists. With a day but no profile it sends the profile. With both, one press sends
    // twenty dummy entries.
    const Case kCases[] = {
        {0, true, {"GetNiftyTime"}, "日付取得"},
        {3, false, {"SetProfileData false"}, "プロフィールデータ送信"},
        {3, true, Strings(20, "SetTournamentDummyData"), "ダミーデータ送信"},
    };
    for (const Case& c : kCases) {
        tarn::NCMBEventManager::SetEventCourseDay(c.day);
        auto& nifty = GameManager::Instance()->NiftyCloudData();
        nifty.ProfileId(c.profile ? std::optional<std::string>("p1") : std::nullopt);
        // The backend keeps adding to its list, so it is emptied before the press whose requests
        // are compared.
        backend->ClearRequests();
        backend->IsSendFlagInit();
        Press(200, 200);  // slot 1
        EXPECT_EQ(backend->Requests(), c.requests) << c.day << c.profile;
        // The press frame ends the menu with the message at the button's place.
        ASSERT_FALSE(GUI::Calls().empty());
        const GUICall& last = GUI::Calls().back();
        EXPECT_EQ(last.kind, GUICall::Kind::Label);
        EXPECT_EQ(last.text, c.label);
        EXPECT_EQ(last.rect, eng::Rect(200, 200, 100, 30));
    }
    // Slot 1 has been stored as the tournament index by the presses above.
    EXPECT_EQ(GameManager::Instance()->TournamentIndex, 1);

    // The day is still 3 and the profile still "p1" from the last case, so these uploads go out
    // without a request for either.
    params->debugSendProfileDummyData = params->isTournamentNPCRegister = true;
    backend->ClearRequests();
    Press(200, 240);
    EXPECT_EQ(backend->Requests(), Strings(20, "SetProfileDummyData"));
    backend->ClearRequests();
    Press(200, 500);
    Strings npcs;
    // One request per rival, numbered 0 to 9; the comparison also fixes their order.
    for (int i = 0; i < 10; ++i) npcs.push_back("SetNpcTournamentData " + std::to_string(i));
    EXPECT_EQ(backend->Requests(), npcs);
    tarn::NCMBEventManager::SetEventCourseDay(0);
    backend->ClearRequests();
    Press(200, 500);
    EXPECT_EQ(backend->Requests(), (Strings{"GetNiftyTime"})) << "computer rivals wait for the day too";
}

TEST_F(DebugMenu, FishingSwitchesAndTheGameSpeedAlternate) {
    params->isFishSizeType = params->isHookGaugeStop = params->isReelParfect = params->isGameSpeed = true;
    Open("Game");
    Press(800, 150);
    Press(850, 230);
    Press(850, 270);
    Press(850, 310);
    EXPECT_TRUE(menu->debugMugenTimer);
    EXPECT_TRUE(menu->debugHookGaugeStop);
    EXPECT_TRUE(menu->debugReelParfect);
    Step();
    for (const char* label : {"TimeStart", "HookStart", "Normal"}) EXPECT_TRUE(Shows(label)) << label;
    // The speed is checked after each press: 1, then 10, then 1 again.
    const float kSpeeds[] = {1, 10, 1};
    for (float speed : kSpeeds) {
        Press(850, 350);
        EXPECT_EQ(eng::Time::timeScale(), speed);
    }
    // The time scale is global. A failed check above does not end the test, so this puts normal
    // speed back for the tests that follow.
    eng::Time::set_timeScale(1);
}

TEST_F(DebugMenu, RangeAndBoundarySwitches) {
    // No group flag is set here: these switches appear as soon as the main page is open.
    Open("Title");
    Press(0, 100);
    // These buttons are 200 wide, so the width is passed to make the tap land in the middle, at x
    // = 300.
    Press(200, 320, 200, 30);
    Press(200, 320, 200, 30);
    Press(200, 360, 200, 30);
    // The distance is kept in the shared params and not in the menu, so it is read there.
    EXPECT_FLOAT_EQ(params->debugFishingPointActiveDistance, 5);
    Press(200, 400, 200, 30);
    EXPECT_FLOAT_EQ(params->debugFishingPointActiveDistance, 0);
    Step();
    EXPECT_TRUE(Shows("境界False"));
    Press(300, 160);
    EXPECT_TRUE(params->isChangeBoundaryLine);
}

TEST_F(DebugMenu, BonusDayGoesBackADayAndTheLanguageButtonReloadsTheScene) {
    params->isInterstitialStartButtonFlag = true;
    Open("Title");
    Press(0, 100);
    // The first day of a month, so going back one day has to cross into November while the time of
    // day stays 09:05:00.
    GameManager::Instance()->BonusDayTime(*tarn::DateTime::FromParts(2026, 12, 1, 9, 5, 0));
    Step();
    EXPECT_TRUE(Shows("ボーナス-1日\n2026/12/01 09:05:00"));
    Press(200, 440, 200, 30);
    EXPECT_EQ(GameManager::Instance()->BonusDayTime(), *tarn::DateTime::FromParts(2026, 11, 30, 9, 5, 0));

    // The language and the interstitial buttons share one place; both are drawn.
    int atPlace = 0;
    for (const GUICall& c : GUI::Calls())
        if (c.kind == GUICall::Kind::Button && c.rect.x == 200 && c.rect.y == 480) ++atPlace;
    EXPECT_EQ(atPlace, 2);
    const bool wasJapanese = tarn::LanguageManager::Instance().IsJapanese();
    // A Ref can tell that its object is gone, which a raw pointer cannot. By the time it is
    // checked, menu itself points at the manager of the rebuilt scene.
    const eng::Ref<DebugManager> before(menu);
    Press(200, 480, 200, 30);
    EXPECT_NE(tarn::LanguageManager::Instance().IsJapanese(), wasJapanese);
    Step();
    EXPECT_FALSE(before) << "the scene was built again";
    EXPECT_TRUE(eng::IsAlive(menu));
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Title");
    // The language is kept outside the scene and would otherwise stay switched for later tests.
    tarn::LanguageManager::Reset();
}

}  // namespace
